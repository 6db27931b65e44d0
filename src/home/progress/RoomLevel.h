#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lorimel {

struct StorageNodeItem;
struct TableRoom;

/// One room: its table row, and what the save holds of it. It keeps nothing itself, so it always speaks of the save in
/// use. Whatever needs the row throws for a room that the table lacks.
class RoomLevel {
public:
    using NodeItems = std::vector<std::shared_ptr<StorageNodeItem>>;

    /// Nothing is decided yet, and the old furniture still stands.
    static constexpr int NodeOpenItemIndex = -2;
    /// The old furniture is gone, and nothing has taken its place.
    static constexpr int NodeClearItemIndex = -1;
    /// The first style; the others follow.
    static constexpr int NodeDefaultItemIndex = 0;

    /// Whether the index names a style other than the one that is offered first.
    static bool IsLegalSelectedIndex(int index) { return index > NodeDefaultItemIndex; }

    explicit RoomLevel(int roomId) : id_(roomId) {}

    int GetID() const { return id_; }
    const std::string& GetName() const;
    const std::string& GetRoomName() const { return GetName(); }
    const std::string& GetImage() const;

    /// Who stands for the room in its chapter's photograph.
    const std::string& MemberName() const;

    /// The story of the first visit; 0 for none.
    int FirstEnterDialog() const;

    /// A room that is only announced, or that the table lacks. It can be neither opened nor entered.
    bool IsToBeContinuedRoomLevel() const;

    bool IsOpen() const;
    void Open();

    /// Forgets all that was done in the room, and opens it again.
    void Reset();

    // The flags of a room that is not open are false, and cannot be set.
    bool IsFinished() const;
    void SetFinished(bool finished);
    bool IsCleaned() const;
    void Clean();
    bool isWatchedBluePrint() const;
    void SetWatchBluePrint();
    bool isWatchedFinishShow() const;
    void SetWatchFinishShow();

    int GetNodeFinishedIndex(int nodeId) const;
    bool IsNodeLit(int nodeId) const;

    /// A cleared node counts too.
    bool IsNodeDecoed(int nodeId) const { return GetNodeFinishedIndex(nodeId) != NodeOpenItemIndex; }

    /// The saved records of the decorated nodes, in table order.
    NodeItems GetAllDecoedNodeItems() const;
    /// A record for every node; those of untouched nodes are not part of the save.
    NodeItems GetAllNodeItems() const;
    /// Unsaved records that give every node its first style.
    NodeItems GetDefaultNodeItems() const;

private:
    const TableRoom& Cfg() const;

    int id_;
};

} // namespace lorimel
