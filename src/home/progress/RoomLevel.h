#pragma once

namespace lorimel {

/// One room: its table row, and what the save holds of it.
// TODO(RoomLevel): all of it.
class RoomLevel {
public:
    int GetID() const { return 0; }

    /// The story of the first visit.
    int FirstEnterDialog() const { return 0; }
};

} // namespace lorimel
