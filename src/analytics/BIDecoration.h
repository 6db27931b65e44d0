/// Reports a decoration step. Callers set `Info.feature` and the fields they know, then commit.
#pragma once

#include <string>

namespace lorimel {

struct DecorationRecord {
    /// Such as "enter_room", "purchase_style" or "clear room".
    std::string feature;
    int roomId = 0;
    int roomEnterTime = 0;
    int roomTask = 0;
    /// The node's id.
    int roomItemId = 0;
    int itemStyleId = 0;
    /// How often the player switched styles before confirming.
    int itemDecisionTime = 0;
    int itemChangeTime = 0;
};

class BIDecoration {
public:
    static void Commit();

    /// Each adds one to a saved counter and gives the new count.
    static int AddRoomEnterCountAfterFinished(int roomId);
    static int AddNodeChangeCountAfterFinished(int nodeId);

    /// Never cleared: a field keeps its value from one commit to the next.
    static inline DecorationRecord Info;
};

} // namespace lorimel
