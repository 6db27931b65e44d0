#pragma once

#include "home/progress/RoomLevel.h"
#include "ui/scroll/UIListItem.h"

namespace lorimel {

class BoundChildren;
class UIChapterSelectController;

/// A room's card in the album. Its list's context is the window.
class UIRoomItem final : public UIListItem<RoomLevel> {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    enum class Status { Normal, New, Lock, Complete, ComingSoon };

    /// The cards' clips all sound through one table of events, which the window empties when it goes.
    static void RemoveAnimationReceiver();

    void SetStatus(Status status);
    void ShowNotice(bool show) { View().SetVisible("NoticeGroup", show); }

    /// Each gives the length of its clip.
    float PlaySliderAnimator();
    float PlayCompleteAnimator() { return Play("CompleteState", "CompleteState"); }
    float PlayUnlockAnimator() { return Play("LockState", "LockState_unlock"); }
    float PlayNewAnimator() { return Play("EventPhotographImage/NewState", "NewState"); }

private:
    void InitUI(UISceneObjectWrapper& view) override;
    void OnBindData(const RoomLevel& room) override;
    void OnDistancePercentFromViewCenter(float percent) override;

    UIChapterSelectController& Window() const;
    void OnButtonEnter();
    float Play(const char* part, const char* state);

    RoomLevel room_{0};
};

} // namespace lorimel
