/// The red dot of the mail button.
#pragma once

#include "framework/application/GlobalSystem.h"
#include "gamedata/online/EmailSubSystem.h"

namespace lorimel {

// TODO(RedSpotSystem): compute the dot and tell the listener.
class RedSpotSystem final : public GlobalSystem<RedSpotSystem> {
public:
    void SetEmailRedSpot(const EmailSubSystem::MailBox& mails) {}
};

} // namespace lorimel
