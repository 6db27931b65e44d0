/// This game's analytics slot: turns positions into analytics events.
#pragma once

#include "gamedata/family/AubrellBIBase.h"

namespace lorimel {

// TODO(DecoBI): the login, funnel, advert, purchase and decoration events.
class DecoBI final : public AubrellBIBase {};

} // namespace lorimel
