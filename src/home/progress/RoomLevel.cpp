/*
 * Reads and changes the progress of one room by its id: the tables say what the room consists of,
 * and the save says how far it has come. Open makes the room's record, whose mere existence counts
 * as being open. The flags live in that record, so before Open they read false and cannot be set.
 * Styles and lights are kept apart from it, by node id, which is why Reset has to clear both.
 */
#include "home/progress/RoomLevel.h"

#include "analytics/BIGameEvent.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/tables/DataUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"

namespace lorimel {

namespace {

StorageHome& Home()
{
    return StorageSubSystem::Instance().mStorageMain().homeData;
}

const std::vector<TableRoom_Node>& NodesOf(int roomId)
{
    return DataVisiter::Instance().GetRoomNodeCfg(roomId);
}

// A pointer to member picks the flag, so that one lookup serves them all.
bool HasFlag(int roomId, Saved<bool> StorageRoom::* flag)
{
    const auto record = Home().rooms.Find(roomId);
    return record && (*record).*flag;
}

// Tells whether there was a record and never makes one. SetFinished and Clean ignore the result,
// so for a room that is not open they do nothing, while MarkWatched logs it.
bool SetFlag(int roomId, Saved<bool> StorageRoom::* flag, bool value)
{
    const auto record = Home().rooms.Find(roomId);
    if (record)
        (*record).*flag = value;
    return static_cast<bool>(record);
}

void MarkWatched(int roomId, Saved<bool> StorageRoom::* show)
{
    if (!SetFlag(roomId, show, true))
        DebugUtil::LogError("房间存档不存在");
}

// Stays outside Home().nodes, so handing it out leaves the save without a record for the node.
std::shared_ptr<StorageNodeItem> UnsavedItem(int nodeId, int itemIndex)
{
    auto item = std::make_shared<StorageNodeItem>();
    item->id.SetSilently(nodeId);
    item->itemIndex.SetSilently(itemIndex);
    return item;
}

} // namespace

// Needs the room's row to exist. FirstEnterDialog and IsToBeContinuedRoomLevel do their own
// lookup, because they must answer without one as well.
const TableRoom& RoomLevel::Cfg() const
{
    return *DataVisiter::Instance().GetRoomCfg(id_);
}

const std::string& RoomLevel::GetName() const
{
    return Cfg().Room_Name;
}

const std::string& RoomLevel::GetImage() const
{
    return Cfg().Room_PicRes;
}

const std::string& RoomLevel::MemberName() const
{
    return Cfg().Photo_light;
}

int RoomLevel::FirstEnterDialog() const
{
    const auto row = DataVisiter::Instance().GetRoomCfg(id_);
    return row ? row->First_Enter_Dialog : 0;
}

// An id without a row counts as announced too, so this one test lets LevelManager turn away
// unknown rooms along with unfinished ones.
bool RoomLevel::IsToBeContinuedRoomLevel() const
{
    const auto row = DataVisiter::Instance().GetRoomCfg(id_);
    return !row || !DataUtils::IsIdValid(row->RoomRes_id);
}

bool RoomLevel::IsOpen() const
{
    return Home().rooms.ContainsKey(id_);
}

void RoomLevel::Open()
{
    // Opening a room again keeps its flags and sends no second unlock event.
    if (IsOpen())
        return;
    auto record = std::make_shared<StorageRoom>();
    record->id = id_;
    // A room with nothing to clear starts out cleaned.
    record->isCleaned = Cfg().Clear_Room_Obj.empty();
    Home().rooms.Add(id_, std::move(record));
    BIGameEvent::LogEvent(bi::GameEventType::GameEventUnlockRoom, false, {}, 0, {std::to_string(id_)});
}

void RoomLevel::Reset()
{
    for (const TableRoom_Node& node : NodesOf(id_))
        Home().nodes.Remove(node.id);
    // Has to go before Open, which returns at once while a record exists. The unlock event is then
    // sent again for the new record.
    Home().rooms.Remove(id_);
    Open();
}

bool RoomLevel::IsFinished() const
{
    return HasFlag(id_, &StorageRoom::isFinished);
}

void RoomLevel::SetFinished(bool finished)
{
    SetFlag(id_, &StorageRoom::isFinished, finished);
}

bool RoomLevel::IsCleaned() const
{
    // IsOpen comes first, so a closed room never gets as far as Cfg. The table counts beside the
    // flag: a record saved as not cleaned still reads as cleaned when its row has nothing to
    // clear.
    return IsOpen() && (HasFlag(id_, &StorageRoom::isCleaned) || Cfg().Clear_Room_Obj.empty());
}

void RoomLevel::Clean()
{
    SetFlag(id_, &StorageRoom::isCleaned, true);
}

bool RoomLevel::isWatchedBluePrint() const
{
    return HasFlag(id_, &StorageRoom::isAutoBluePrint);
}

void RoomLevel::SetWatchBluePrint()
{
    MarkWatched(id_, &StorageRoom::isAutoBluePrint);
}

bool RoomLevel::isWatchedFinishShow() const
{
    return HasFlag(id_, &StorageRoom::isAutoWatch);
}

void RoomLevel::SetWatchFinishShow()
{
    MarkWatched(id_, &StorageRoom::isAutoWatch);
}

int RoomLevel::GetNodeFinishedIndex(int nodeId) const
{
    const auto record = Home().nodes.Find(nodeId);
    // A node without a record gives NodeOpenItemIndex, the same index that GetAllNodeItems puts in
    // for it.
    return record ? record->itemIndex.Get() : NodeOpenItemIndex;
}

bool RoomLevel::IsNodeLit(int nodeId) const
{
    const auto record = Home().nodes.Find(nodeId);
    return record && record->isLit;
}

RoomLevel::NodeItems RoomLevel::GetAllDecoedNodeItems() const
{
    NodeItems items;
    for (const TableRoom_Node& node : NodesOf(id_)) {
        // Checked before the access by index, so only decorated nodes are looked up that way.
        if (IsNodeDecoed(node.id))
            items.push_back(Home().nodes[node.id]);
    }
    return items;
}

// Gives one item for each node row: the saved one, or else an unsaved one. The fallback is built
// for each node, needed or not, as arguments are evaluated before the call.
RoomLevel::NodeItems RoomLevel::GetAllNodeItems() const
{
    NodeItems items;
    for (const TableRoom_Node& node : NodesOf(id_))
        items.push_back(Home().nodes.GetOr(node.id, UnsavedItem(node.id, NodeOpenItemIndex)));
    return items;
}

// Ignores the save: each node comes with NodeDefaultItemIndex, whatever style was chosen for it.
RoomLevel::NodeItems RoomLevel::GetDefaultNodeItems() const
{
    NodeItems items;
    for (const TableRoom_Node& node : NodesOf(id_))
        items.push_back(UnsavedItem(node.id, NodeDefaultItemIndex));
    return items;
}

} // namespace lorimel
