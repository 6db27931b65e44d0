/*
 * Runs the window of chapter cards around one selected room id. The cards report a selection
 * through SetCurrentSelectRoom, and the enter button acts on the id stored there.
 */
#include "home/chapters/UIChapterSelectColorController.h"

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "home/progress/LevelManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kEnterButton[] = "Bottom/EnterButton";

} // namespace

const BoundChildren UIChapterSelectColorController::kBoundChildren{"UIChapterSelectColor", {kEnterButton}};

void UIChapterSelectColorController::PrivateAwake()
{
    OnClick(kEnterButton, &UIChapterSelectColorController::EnterCurrentRoom);
    OnClick("Top/CloseButton", &UIChapterSelectColorController::Close);
    // No room is selected yet, so the button stays hidden until a card reports one.
    SetVisible(kEnterButton, false);
    // The cards cast their context back to this class, so `this` must be passed with exactly this
    // type.
    uiChapterList_.emplace(Child("ChapterCardScroll View"), "Viewport/Content/UIRoomListChapterCard",
                           UIListLayout::Horizontal, this);
}

void UIChapterSelectColorController::OnOpenWindow(const IntentData&)
{
    uiChapterList_->SetDatas(LevelManager::Instance().GetAllChapterDatas());
    OpenAtCurrentChapter(*uiChapterList_);
}

void UIChapterSelectColorController::SetCurrentSelectRoom(const RoomLevel& room)
{
    currentSelectRoomId_ = room.GetID();
    // A closed room can be selected as well, but then there is no button to enter it.
    SetVisible(kEnterButton, room.IsOpen());
}

void UIChapterSelectColorController::Close()
{
    // Ignores the selection. The window closes only if the current room could be entered.
    EnterRoom(LevelManager::Instance().GetCurrentRoomId());
}

void UIChapterSelectColorController::DisableUI(bool disable)
{
    isAnimating = disable;
    uiChapterList_->GetScrollView()->SetEnabled(!disable);
    Child<Button>(kEnterButton)->SetInteractable(!disable);
}

} // namespace lorimel
