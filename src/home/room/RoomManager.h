#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Owns the one loaded room.
// TODO(RoomManager): all of it.
class RoomManager final : public GlobalSystem<RoomManager> {
public:
    void ExitRoom() {}
};

} // namespace lorimel
