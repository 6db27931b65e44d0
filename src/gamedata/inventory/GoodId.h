/// Everything that a player can own.
#pragma once

#include "engine/reflect/Describe.h"

namespace lorimel {

/// The numbers stand in tables, and the names are the keys of the save. A number converts with `GoodId{n}`.
enum class GoodId {
    Coin = 1001,
    Star = 1002,
    Energy = 1003,         ///< Lives.
    InfiniteEnergy = 1004, ///< Seconds of infinite lives.

    // Boosters chosen before a level.
    Rocket = 2001,
    Bomb = 2002,
    Disco = 2003,

    // Boosters used during a level.
    Hammer = 3001,  ///< The glove.
    Rake = 3002,    ///< The anchor.
    Trolley = 3003, ///< The cannon.
    TNT = 3004,

    PlayOn = 4001, ///< Extra moves.

    event_blueprint = 5001,
    event_piggy_bank_coin = 5002,
    NotDefined = 5003,
};

LORIMEL_ENUM(GoodId, Coin, Star, Energy, InfiniteEnergy, Rocket, Bomb, Disco, Hammer, Rake, Trolley, TNT, PlayOn,
             event_blueprint, event_piggy_bank_coin, NotDefined)

} // namespace lorimel
