#pragma once

#include "gamedata/tables/HomeTables.h"
#include "home/chapters/ChapterPagerWindow.h"
#include "home/chapters/UIChapterColorSelectRoomList.h"
#include "ui/scroll/UIList.h"

namespace lorimel {

class BoundChildren;

/// The chapters as cards, each with thumbnails of its rooms. A tap selects a room; the button, or a second tap,
/// enters it.
class UIChapterSelectColorController final : public ChapterPagerWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// 0 for none.
    int CurrentSelectRoomId() const { return currentSelectRoomId_; }

    /// The button is shown while the selected room is open.
    void SetCurrentSelectRoom(const RoomLevel& room);

    void EnterCurrentRoom() { EnterRoom(currentSelectRoomId_); }

    /// Back to the player's current room.
    void Close();

    /// For the length of an animation.
    void DisableUI(bool disable);

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void OnUpdate() override { uiChapterList_->Update(); }

    std::optional<UIList<UIChapterColorSelectRoomList, TableChapter>> uiChapterList_;
    int currentSelectRoomId_ = 0;
};

} // namespace lorimel
