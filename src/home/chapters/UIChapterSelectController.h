#pragma once

#include "gamedata/tables/HomeTables.h"
#include "home/chapters/ChapterPagerWindow.h"
#include "home/chapters/UIChapterItem.h"
#include "home/chapters/UIRoomItem.h"
#include "ui/scroll/UIList.h"

namespace lorimel {

class BoundChildren;

/// An album: a photograph for each chapter, and beneath it a card for each of its rooms. The room in the middle lights
/// up its character in the photograph, and a tap on it leads there.
class UIChapterSelectController final : public ChapterPagerWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    void EnterCurrentRoom();
    void ScrollToRoom(int index);
    int CurrentRoomIndex() const { return currentRoomIndex_; }

    /// The card in the middle; empty until it is in sight.
    Checked<UIRoomItem> CurrentRoomItem() const { return uiRoomList_->ItemAt(currentRoomIndex_); }

    /// For the length of an animation.
    void DisableUI(bool disable);

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void OnReloadWindow() override { RefreshRoom(); }
    void OnUpdate() override;
    void OnDestroy() override;
    void OnChapterPageChanged(int index) override;

    void InitPagePoint();
    void ActivePagePoint(int index);
    void RefreshRoom();
    void OnRoomPageChanged(int index);
    void ActiveMember();
    void CheckNotice();

    std::optional<UIList<UIChapterItem, TableChapter>> uiChapterList_;
    std::optional<UIList<UIRoomItem, RoomLevel>> uiRoomList_;
    Handle<UIPageable> pageableRoom_;
    std::vector<Handle<SceneObject>> pagePoints_;
    int currentRoomIndex_ = 0;
    float stayingTime_ = 0;
};

} // namespace lorimel
