#pragma once

#include "engine/core/Immortal.h"
#include "framework/application/GlobalSystem.h"
#include "home/progress/RoomLevel.h"

namespace lorimel {

/// The player's way through chapters and rooms.
// TODO(LevelManager): all of it.
class LevelManager final : public GlobalSystem<LevelManager> {
public:
    void InitStorageAndOpenLevel() {}
    void Release() {}

    int GetCurrentRoomId() const { return -1; }

    /// The room that was entered last.
    int CurrentInRoomId() const { return 0; }
    RoomLevel& GetRoomLevel(int roomId) { return Immortal<RoomLevel>(); }
    bool EnterRoomLevel(int roomId) { return false; }
};

} // namespace lorimel
