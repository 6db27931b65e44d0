/*
 * Drives two linked pagers, one for the chapters and one for the rooms of the chapter on show. A
 * turn of the first moves the lit page point and refills the second, which then rests on the first
 * unfinished room. In each frame the lists update before the middle card is looked up to light its
 * character and show its notice. The two current indices tie these steps together, so they must
 * match the data in the lists.
 */
#include "home/chapters/UIChapterSelectController.h"

#include "engine/object/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "gamedata/constants/ColorAudioConst.h"
#include "gamedata/family/Sound.h"
#include "home/progress/LevelManager.h"
#include "ui/scroll/UIPageable.h"
#include "ui/widgets/UIUtils.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kHomeButton[] = "BGImage/ReturnCurrentLevel/ReturnCurrentLevelButton";
constexpr char kChapterView[] = "BGImage/PhotographsPanel/ChapterScrollView";
constexpr char kRoomView[] = "BGImage/PhotographsPanel/LevelListScrollView";
constexpr char kLitPoint[] = "UI/Basic/TextuerRes/UIPublicHome/ui_word2_home_selectPoint_enabled_1";
constexpr char kUnlitPoint[] = "UI/Basic/TextuerRes/UIPublicHome/ui_word2_home_selectPoint_disabled_1";

/// A player who has lingered this long is told how to go on.
constexpr float kNoticeSeconds = 30;

} // namespace

const BoundChildren UIChapterSelectController::kBoundChildren{"UIChapterSelect",
                                                              {kHomeButton, kChapterView, kRoomView}};

void UIChapterSelectController::PrivateAwake()
{
    OnClick(kHomeButton, &UIChapterSelectController::EnterCurrentRoom);
    uiChapterList_.emplace(Child(kChapterView), "Viewport/Content/ChapterGroupCell", UIListLayout::Horizontal);
    // Room cards need the window as context, to ask for the chapter and the middle index. The
    // chapter photographs get none.
    uiRoomList_.emplace(Child(kRoomView), "Viewport/Content/PhotographsLevelCell", UIListLayout::Horizontal, this);
    pageableRoom_ = MakePager(*uiRoomList_, [this](int index) { OnRoomPageChanged(index); });
    // The first point is part of the layout and serves as the model for the rest.
    pagePoints_ = {Child(kChapterView)->Require("Viewport/LevelNumberNoticeGroup/LevelPoint1")};
}

void UIChapterSelectController::OnOpenWindow(const IntentData&)
{
    uiChapterList_->SetDatas(LevelManager::Instance().GetAllChapterDatas());
    // This sets currentChapterIndex_, which the two calls below read, so it has to come before
    // them.
    OpenAtCurrentChapter(*uiChapterList_);
    InitPagePoint();
    RefreshRoom();
}

void UIChapterSelectController::OnUpdate()
{
    uiChapterList_->Update();
    uiRoomList_->Update();
    ActiveMember();
    CheckNotice();
}

void UIChapterSelectController::OnDestroy()
{
    UIRoomItem::RemoveAnimationReceiver();
}

void UIChapterSelectController::InitPagePoint()
{
    // Points are only ever added: for five chapters the first opening makes four copies, and a
    // later one with the same chapters makes none.
    while (pagePoints_.size() < uiChapterList_->Datas().size())
        pagePoints_.push_back(Instantiate(pagePoints_.front(), pagePoints_.front()->Parent()));
    ActivePagePoint(currentChapterIndex_);
}

void UIChapterSelectController::ActivePagePoint(int index)
{
    for (int point = 0; point < std::ssize(pagePoints_); ++point)
        UIUtils::SetImage(pagePoints_[point], point == index ? kLitPoint : kUnlitPoint);
}

void UIChapterSelectController::OnChapterPageChanged(int index)
{
    // The base class must record the index first. RefreshRoom reads it through CurrentChapterId
    // and would otherwise load the rooms of the chapter just left.
    ChapterPagerWindow::OnChapterPageChanged(index);
    ActivePagePoint(index);
    RefreshRoom();
}

void UIChapterSelectController::RefreshRoom()
{
    std::vector<RoomLevel> rooms = LevelManager::Instance().GetAllRoomLevels(CurrentChapterId());
    const int count = static_cast<int>(rooms.size());
    const auto unfinished = std::ranges::find_if_not(rooms, &RoomLevel::IsFinished);
    // With the first two of four rooms finished, the index is 2. With all four finished, the
    // search ends at 4 and the minimum brings it back to 3, the last card.
    currentRoomIndex_ = std::min(static_cast<int>(unfinished - rooms.begin()), count - 1);
    // The rooms are moved away here, so the count and the index have to be taken beforehand.
    uiRoomList_->SetDatas(std::move(rooms));
    pageableRoom_->Init(uiRoomList_->GetScrollView(), count, currentRoomIndex_);
}

void UIChapterSelectController::OnRoomPageChanged(int index)
{
    // The index still names the card being left, so its notice is hidden before the index changes.
    if (const auto card = CurrentRoomItem())
        card->ShowNotice(false);
    currentRoomIndex_ = index;
    PlaySound(ColorAudioConst::map_change);
}

void UIChapterSelectController::ActiveMember()
{
    const auto photograph = uiChapterList_->ItemAt(currentChapterIndex_);
    // Either card may be out of sight and so have no item; the light then waits for a later frame.
    if (photograph && CurrentRoomItem())
        photograph->ActiveMember(uiRoomList_->Datas()[currentRoomIndex_].MemberName());
}

void UIChapterSelectController::CheckNotice()
{
    const auto card = CurrentRoomItem();
    if (!card)
        return;
    stayingTime_ += Time::Delta();
    // This is set anew in each frame, so the notice vanishes while the pager moves and returns
    // when it rests.
    card->ShowNotice(stayingTime_ >= kNoticeSeconds && !pageableRoom_->Moving());
}

void UIChapterSelectController::EnterCurrentRoom()
{
    // This is the player's current room, which need not be the card in the middle.
    EnterRoom(LevelManager::Instance().GetCurrentRoomId());
}

void UIChapterSelectController::ScrollToRoom(int index)
{
    pageableRoom_->GotoPage(index);
}

void UIChapterSelectController::DisableUI(bool disable)
{
    // A call with true needs a later one with false: reopening the window clears only isAnimating,
    // not the state of the lists and the button.
    isAnimating = disable;
    uiChapterList_->GetScrollView()->SetEnabled(!disable);
    uiRoomList_->GetScrollView()->SetEnabled(!disable);
    Child<Button>(kHomeButton)->SetInteractable(!disable);
}

} // namespace lorimel
