#pragma once

#include "engine/core/Signal.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/online/EmailSubSystem.h"

namespace lorimel {

/// The red dot of the mail button, which is on while any mail is unread.
class RedSpotSystem final : public GlobalSystem<RedSpotSystem> {
public:
    void SetEmailRedSpot(const EmailSubSystem::MailBox& mails);

    /// Tells the listeners again.
    void GetEmailRedSpot() const { DlgtHasRedSpotEmail.Raise(emailRedSpotState_); }

    Signal<bool> DlgtHasRedSpotEmail;

private:
    bool emailRedSpotState_ = false;
};

} // namespace lorimel
