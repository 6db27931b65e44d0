#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The kinds of activity that the server schedules. The names are also the server's words for them, and the keys under
/// which each kind keeps its own copy.
enum class EActivityType {
    NONE = 0,
    OPS_EVENT_TYPE_GAME_FEATURE = 1,
    OPS_EVENT_TYPE_COLLECTION = 2,
    OPS_EVENT_TYPE_CHALLENGE = 3,
    OPS_EVENT_TYPE_INSTAL = 4,
    OPS_EVENT_TYPE_RETENTION = 5,
    OPS_EVENT_TYPE_SALE = 6,
    OPS_EVENT_TYPE_POLL = 7,
    OPS_EVENT_TYPE_RECALL = 8,
    OPS_EVENT_TYPE_WIN_STREAK = 9,
    OPS_EVENT_TYPE_ONE_TIME_PASS = 10,
    OPS_EVENT_TYPE_PIGGY_BANK = 11,
    OPS_EVENT_TYPE_ENDLESS = 12,
};
LORIMEL_ENUM(EActivityType, NONE, OPS_EVENT_TYPE_GAME_FEATURE, OPS_EVENT_TYPE_COLLECTION, OPS_EVENT_TYPE_CHALLENGE,
             OPS_EVENT_TYPE_INSTAL, OPS_EVENT_TYPE_RETENTION, OPS_EVENT_TYPE_SALE, OPS_EVENT_TYPE_POLL,
             OPS_EVENT_TYPE_RECALL, OPS_EVENT_TYPE_WIN_STREAK, OPS_EVENT_TYPE_ONE_TIME_PASS, OPS_EVENT_TYPE_PIGGY_BANK,
             OPS_EVENT_TYPE_ENDLESS)

/// A member name in its exact case, or a number; nothing for any other text.
std::optional<EActivityType> ParseActivityType(std::string_view text);

} // namespace lorimel
