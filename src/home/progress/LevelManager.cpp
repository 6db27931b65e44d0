/*
 * Keeps the player's current chapter and room in the save, answers which room follows which, and
 * takes the player into a room. InitStorageAndOpenLevel has to run first: until bound_ is set, and
 * again after Release, the current ids read as kInvalidId and OpenRoom changes nothing. OpenRoom
 * moves both ids and has RoomLevel make the record, while EnterRoomLevel only shows a room and
 * leaves those ids alone. The lookups turn an unknown chapter into an empty list and that into
 * kInvalidId, so they can be chained without checks.
 */
#include "home/progress/LevelManager.h"

#include "analytics/BIGameEvent.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/states/StateLoginMain.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/util/Attempt.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/DataUtils.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/tables/HomeTables.h"
#include "home/resources/LevelResVisiter.h"
#include "home/room/Room.h"
#include "home/room/RoomManager.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/feedback/ToastManager.h"

#include <algorithm>

namespace lorimel {

namespace {

using DataUtils::IsIdValid;
using DataUtils::kInvalidId;

StorageHome& Home()
{
    return StorageSubSystem::Instance().mStorageMain().homeData;
}

// The flag is kept in storage, so this is sent once per save, with the id of whichever room is
// entered at that point.
void ReportFirstRoom(int roomId)
{
    auto& reported = StorageSubSystem::Instance().mStorageDeco().commonData.funnelData.gameEventRoom1;
    if (reported)
        return;
    BIGameEvent::LogEvent(bi::GameEventType::GameEventRoom1, true, {}, 0, {std::to_string(roomId)});
    reported = true;
}

} // namespace

void LevelManager::InitStorageAndOpenLevel()
{
    Attempt([this] {
        InitStorage();
        // The reference outlasts the OpenRoom calls below, because a std::map does not move its
        // elements when others are added.
        const RoomLevel& room = GetRoomLevel(GetCurrentRoomId());
        if (!room.IsOpen())
            OpenRoom(room.GetID());
        // Moves on by one room. If the next one is only announced, or there is none, OpenRoom
        // returns early and the finished room stays current.
        if (room.IsFinished())
            OpenRoom(GetNextRoomId(GetCurrentChapterId(), room.GetID()));
    });
}

void LevelManager::InitStorage()
{
    // Bound even when the chapter table is empty; the saved ids are then left as they are.
    bound_ = true;
    if (GetAllChapterDatas().empty())
        return;
    const int firstChapter = GetAllChapterDatas().front().id;
    // Only an id that is not valid gets filled in, so an existing save keeps its place.
    if (!IsIdValid(Home().currentChapter))
        OpenChapter(firstChapter);
    if (!IsIdValid(Home().currentRoom))
        Home().currentRoom = GetFirstRoomId(firstChapter);
}

int LevelManager::GetCurrentChapterId() const
{
    return bound_ ? Home().currentChapter.Get() : kInvalidId;
}

int LevelManager::GetCurrentRoomId() const
{
    return bound_ ? Home().currentRoom.Get() : kInvalidId;
}

const std::vector<TableChapter>& LevelManager::GetAllChapterDatas() const
{
    return CachedTable<TableChapter>::Rows();
}

Checked<const TableChapter> LevelManager::GetChapterData(int chapterId) const
{
    return CachedTable<TableChapter>::Find(chapterId);
}

int LevelManager::CurrentChapterIndex() const
{
    const auto chapter = GetChapterData(GetCurrentChapterId());
    // Subtracts addresses, so Find has to point into the same vector that Rows returns. The third
    // row gives 2; a missing chapter gives 0, just as the first row does.
    return chapter ? static_cast<int>(chapter.Get() - GetAllChapterDatas().data()) : 0;
}

// With index 2 this copies rows 0 and 1; with index 0 the list is empty.
std::vector<TableChapter> LevelManager::GetFinishedChapterDatas() const
{
    const auto first = GetAllChapterDatas().begin();
    return {first, first + CurrentChapterIndex()};
}

// Makes the entry at the first request, for an unknown id too, so an entry does not prove that the
// room exists; HasRoom does.
RoomLevel& LevelManager::GetRoomLevel(int roomId)
{
    return roomLevels_.try_emplace(roomId, roomId).first->second;
}

bool LevelManager::HasRoom(int roomId)
{
    return static_cast<bool>(DataVisiter::Instance().GetRoomCfg(roomId));
}

// Builds new objects from the ids, apart from roomLevels_; both read their progress from the same
// save.
std::vector<RoomLevel> LevelManager::GetAllRoomLevels(int chapterId) const
{
    const std::vector<int> rooms = RoomsOf(chapterId);
    return std::vector<RoomLevel>(rooms.begin(), rooms.end());
}

int LevelManager::GetOpenedOrFinishedRoomCount() const
{
    // Counts records: opening a room adds one, and finishing it only sets a flag there.
    return bound_ ? Home().rooms.Count() : 0;
}

std::vector<int> LevelManager::RoomsOf(int chapterId) const
{
    const auto chapter = GetChapterData(chapterId);
    return chapter ? chapter->Rooms : std::vector<int>{};
}

int LevelManager::GetNextRoomId(int chapterId, int roomId) const
{
    const std::vector<int> rooms = RoomsOf(chapterId);
    const auto room = std::ranges::find(rooms, roomId);
    // With rooms 11, 12 and 13, room 12 is two places from the end and gives 13. Room 13 is one
    // place away and an unlisted room none, so both lead to the first room of the next chapter, or
    // to kInvalidId after the last chapter.
    return rooms.end() - room > 1 ? room[1] : GetFirstRoomId(GetNextChapterId(chapterId));
}

int LevelManager::GetPreRoomId(int chapterId, int roomId) const
{
    const std::vector<int> rooms = RoomsOf(chapterId);
    const auto room = std::ranges::find(rooms, roomId);
    // The first room of the chapter and a room that is not in it both give kInvalidId.
    return room != rooms.end() && room != rooms.begin() ? room[-1] : kInvalidId;
}

int LevelManager::GetNextChapterId(int chapterId) const
{
    const std::vector<TableChapter>& chapters = GetAllChapterDatas();
    const auto chapter = std::ranges::find(chapters, chapterId, &TableChapter::id);
    // The last chapter is one place from the end and an unknown one none, so a single comparison
    // covers both.
    return chapters.end() - chapter > 1 ? chapter[1].id : kInvalidId;
}

int LevelManager::GetFirstRoomId(int chapterId) const
{
    const std::vector<int> rooms = RoomsOf(chapterId);
    return rooms.empty() ? kInvalidId : rooms.front();
}

void LevelManager::OpenRoom(int roomId)
{
    RoomLevel& room = GetRoomLevel(roomId);
    if (!bound_ || room.IsToBeContinuedRoomLevel())
        return;

    // The room after this one is looked for in the current chapter, so that must move along.
    const auto holdsRoom = [&](const TableChapter& chapter) { return std::ranges::count(chapter.Rooms, roomId) > 0; };
    // If no chapter lists the room, the current chapter stays.
    if (const auto chapter = CachedTable<TableChapter>::FindIf(holdsRoom))
        OpenChapter(chapter->id);
    Home().currentRoom = roomId;
    // Leaves an existing record alone, so a room that is made current again keeps its progress.
    room.Open();
}

void LevelManager::OpenNextChapter()
{
    const int chapterId = GetNextChapterId(GetCurrentChapterId());
    if (!IsIdValid(chapterId))
        return;
    // Moved here as well, because OpenRoom does not touch the chapter when its first room is only
    // announced.
    OpenChapter(chapterId);
    OpenRoom(GetFirstRoomId(chapterId));
}

void LevelManager::OpenChapter(int chapterId)
{
    Home().currentChapter = chapterId;
}

bool LevelManager::EnterRoomLevel(int roomId)
{
    const RoomLevel& level = GetRoomLevel(roomId);
    // This refusal and the next come before currentInRoomId_ is set, so the room in view stays
    // what it was.
    if (level.IsToBeContinuedRoomLevel()) {
        ToastManager::Instance().ShowMessage("没有新房间了，come soon");
        return false;
    }
    if (!LevelResVisiter::Instance().IsRoomResReady(roomId)) {
        Main::Game().ChangeState(StateLoginMain::Instance());
        return false;
    }

    // Set ahead of EnterRoom, so that RoomInView already answers for the new room while it is
    // being entered.
    currentInRoomId_ = roomId;
    RoomManager::Instance().EnterRoom(roomId);
    const auto room = RoomManager::Instance().GetCurrentRoom();
    if (!room)
        return false;
    room->SetCleaned(level.IsCleaned());
    ReportFirstRoom(roomId);
    return true;
}

void LevelManager::FinishRoomNode(int roomId, int nodeId, int itemIndex)
{
    auto item = std::make_shared<StorageNodeItem>();
    item->id = nodeId;
    item->itemIndex = itemIndex;
    // Has to be read before Set replaces the old record. A node without a record starts unlit.
    item->isLit = GetRoomLevel(roomId).IsNodeLit(nodeId);
    Home().nodes.Set(nodeId, std::move(item));
    DebugUtil::Log("LevelManager.FinishRoomNode, node = {}, index = {}", nodeId, itemIndex);
}

// The type of the third argument picks the overload: true sets the light, while 1 would save style
// 1 through the one above. A node without a record is logged and gets none.
void LevelManager::FinishRoomNode(int roomId, int nodeId, bool litOn)
{
    if (const auto item = Home().nodes.Find(nodeId)) {
        item->isLit = litOn;
        return;
    }
    DebugUtil::LogError("LevelManager.FinishRoomNode, cannot find node storage({},{}), lit on failed. ", roomId,
                        nodeId);
}

} // namespace lorimel
