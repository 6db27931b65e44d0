#pragma once

#include <vector>

namespace lorimel {

/// One room: its table row, and what the save holds of it.
// TODO(RoomLevel): all of it.
class RoomLevel {
public:
    int GetID() const { return 0; }
    std::vector<int> GetAllDecoedNodeItems() const { return {}; }

    /// The story of the first visit.
    int FirstEnterDialog() const { return 0; }
};

} // namespace lorimel
