#pragma once

#include "engine/core/Checked.h"
#include "framework/application/GlobalSystem.h"
#include "home/progress/RoomLevel.h"

#include <map>

namespace lorimel {

struct TableChapter;

/// The player's way through chapters and rooms. The *current* room is where the restoration stands, and is saved; the
/// room that the player is *in* may be an earlier one. Where there is no such chapter or room, an id is -1.
class LevelManager final : public GlobalSystem<LevelManager> {
public:
    /// Takes up the save in use, and sees to it that its current room is open.
    void InitStorageAndOpenLevel();
    void Release() { bound_ = false; }

    int GetCurrentChapterId() const;
    int GetCurrentRoomId() const;

    /// The room that was entered last; 0 before the first.
    int CurrentInRoomId() const { return currentInRoomId_; }
    RoomLevel& RoomInView() { return GetRoomLevel(currentInRoomId_); }

    const std::vector<TableChapter>& GetAllChapterDatas() const;
    Checked<const TableChapter> GetChapterData(int chapterId) const;

    /// The current chapter's place in the table; 0 when it has none.
    int CurrentChapterIndex() const;

    /// Those before the current one.
    std::vector<TableChapter> GetFinishedChapterDatas() const;
    bool IsChapterFinished() const { return false; }

    /// Valid for the whole run.
    RoomLevel& GetRoomLevel(int roomId);
    /// Whether the room table has the room: no other can be opened, reset or furnished.
    static bool HasRoom(int roomId);
    std::vector<RoomLevel> GetAllRoomLevels(int chapterId) const;
    int GetOpenedOrFinishedRoomCount() const;

    /// Goes on into the next chapter. The result may be a room that is only announced.
    int GetNextRoomId(int chapterId, int roomId) const;
    /// Stays within the chapter.
    int GetPreRoomId(int chapterId, int roomId) const;
    int GetNextChapterId(int chapterId) const;
    int GetFirstRoomId(int chapterId) const;

    /// Makes the room and its chapter the current ones, unless the room is only announced.
    void OpenRoom(int roomId);
    void OpenNextChapter();

    /// Shows the room. One whose bundles are missing or broken sends the player to the map instead.
    bool EnterRoomLevel(int roomId);

    /// Saves a node's style, which keeps its light as it was.
    void FinishRoomNode(int roomId, int nodeId, int itemIndex);
    /// Saves the light of a node that is decorated already.
    void FinishRoomNode(int roomId, int nodeId, bool litOn);

private:
    void InitStorage();
    void OpenChapter(int chapterId);
    std::vector<int> RoomsOf(int chapterId) const;

    std::map<int, RoomLevel> roomLevels_;
    int currentInRoomId_ = 0;
    bool bound_ = false;
};

} // namespace lorimel
