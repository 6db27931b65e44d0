#pragma once

#include "protocol/Enums.h"
#include "protocol/Fwd.h"

namespace lorimel {

enum class GoodId;

/// What all of the game's analytics records share.
class BIBase {
public:
    /// Adds the player's present state to a message that holds its payload, and queues it.
    static void Commit(proto::BiEventLorimel& event);

    /// The player's balances, level, language and network state; not the room.
    static void SetPlayerState(proto::BiEventLorimel_Common& common);

    /// For coins, stars and lives only; anything else is logged and counts as coins.
    static bi::Item ResourceId2BIItem(GoodId id);
};

} // namespace lorimel
