#pragma once

#include "engine/core/Checked.h"
#include "framework/application/GlobalSystem.h"

#include <memory>

namespace lorimel {

class Room;

/// Owns the one loaded room, and gives it its call each frame.
class RoomManager final : public GlobalSystem<RoomManager> {
public:
    RoomManager();
    ~RoomManager() override;

    /// Builds the room as it is saved, and takes the game into its home state. If the room's model cannot be loaded,
    /// there is no room afterwards, and the game goes to the map, where it can be downloaded again.
    void EnterRoom(int roomId);
    void ExitRoom();

    /// Not to be kept across a frame.
    Checked<Room> GetCurrentRoom() const { return room_.get(); }

    /// 0 without a room.
    int GetCurrentRoomId() const;
    bool IsCurrentRoomReady(bool includeItem) const;

private:
    std::unique_ptr<Room> room_;
};

} // namespace lorimel
