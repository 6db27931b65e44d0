/*
 * Shows the day's tasks as cards and plays what has changed since the list was last seen. Show
 * rebuilds the cards, then ShowNews steps through completion, new cards, progress and gift,
 * telling GameTaskSubSystem what has been shown. A chosen card comes back through doTask, which
 * leaves the window and hands the task to the home screen by event. Two flags guard this:
 * clickDoTask while a card is being paid for, and isClose_ once the window is leaving.
 */
#include "home/tasks/list/GameTaskController.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/events/EventBusManager.h"
#include "framework/util/ColorUtils.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "gamedata/text/Localize.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/ItemTemplates.h"
#include "home/tasks/guide/UIGuidePortraitController.h"
#include "home/tasks/list/JigsawItem.h"
#include "home/tasks/list/TaskItemIpml.h"
#include "home/tasks/notices/GameTaskLackOfResourcesNoticeController.h"
#include "home/tasks/story/StorySubSystem.h"
#include "sdk/core/storage/records/StorageDayTask.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/feedback/ToastManager.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/reward/RewardRow.h"
#include "ui/widgets/AnimCommonEvent.h"
#include "ui/window/BoundChildren.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

#include <fmt/ranges.h>

namespace lorimel {

namespace {

constexpr char kDescription[] = "AnimLayer/BaseBoard/DayLeftGroup/BgImage/DesctiptionText";
constexpr char kDayText[] = "AnimLayer/BaseBoard/DayLeftGroup/BgImage/DayText";
constexpr char kProgressGroup[] = "AnimLayer/BaseBoard/DayRightGroup";
constexpr char kProgressText[] = "AnimLayer/BaseBoard/DayRightGroup/DayText";
constexpr char kSlider[] = "AnimLayer/BaseBoard/DayRightGroup/ProgressSlider";
constexpr char kFillLight[] = "AnimLayer/BaseBoard/DayRightGroup/ProgressSlider/FillArea/Fill/Fill_light";
constexpr char kGift[] = "AnimLayer/BaseBoard/DayRightGroup/GiftButton";
constexpr char kTaskTab[] = "AnimLayer/BaseBoard/MainGroup/ToggleGroup/TaskToggle";
constexpr char kTaskPage[] = "AnimLayer/BaseBoard/MainGroup/ToggleListGroup/TaskScrollView";
constexpr char kCollectionPage[] = "AnimLayer/BaseBoard/MainGroup/ToggleListGroup/CollectObjectScrollView";
constexpr char kMailTab[] = "AnimLayer/BaseBoard/MainGroup/ToggleGroup/MailToggle";
constexpr char kCards[] = "AnimLayer/BaseBoard/MainGroup/ToggleListGroup/TaskScrollView/Viewport/Content";
constexpr char kArrow[] = "AnimLayer/BaseBoard/MainGroup/ToggleListGroup/TaskScrollView/ImageArrow";
constexpr char kCollections[] =
    "AnimLayer/BaseBoard/MainGroup/ToggleListGroup/CollectObjectScrollView/Viewport/Content";

constexpr float kStepSeconds = 0.2f;
constexpr float kNewTasksDelay = 1;
constexpr float kGiftDelay = 1;
constexpr float kLeaveSeconds = 0.6f;
// Added per frame, not per second: a rise from 0.25 to 0.5 takes about 25 frames.
constexpr float kOneFrameProgressRatio = 0.01f;
constexpr Vec3 kMailTipOffset{0, -110, 0};
constexpr int kCollectionCount = 3;

GameTaskSubSystem& Tasks()
{
    return GameTaskSubSystem::Instance();
}

/// A day that the tables do not have has no reward to pay.
bool IsGiftDue()
{
    // The record is tested first, as there may be no current day; its awards flag keeps a reward
    // from being offered twice.
    const auto day = Tasks().CurrentDayStorage();
    return day && Tasks().CurrentDayTask() && Tasks().isDayFinish() && !day->awards;
}

/// Tasks that the tables do not have, from a save of a later version, get no card.
bool IsKnown(int taskId)
{
    return static_cast<bool>(Tasks().GetTaskById(taskId));
}

void ShowHomeScreen()
{
    UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain);
}

} // namespace

const BoundChildren GameTaskController::kBoundChildren{"GameTask",
                                                       {kDayText, kProgressGroup, kProgressText, kSlider, kFillLight,
                                                        kGift, kTaskTab, kTaskPage, kCollectionPage, kMailTab, kCards,
                                                        kArrow}};

void GameTaskController::Initialize()
{
    // While this is set, Show, the tab switch and the close button do nothing.
    clickDoTask = false;
    currencyGroup_ = Child("UICurrencyGroup")->GetOrAddComponent<PublicTitleBar>();
    slider_ = Child<Slider>(kSlider);
    OnClick("AnimLayer/CloseButton", &GameTaskController::CloseButtonClicked);
    Child<Toggle>(kTaskTab)->onValueChanged.Add([this](bool isOn) {
        // Hiding a card that is being paid for would stop its stars in mid-air.
        if (clickDoTask)
            return;
        SetVisible(kTaskPage, isOn);
        SetVisible(kCollectionPage, !isOn);
    });
    OnClick(kMailTab, [this] {
        ToastManager::Instance().ShowCustomMessage("&key.UI_TIPS_FUNCTION_MSG", kMailTipOffset, Child(kMailTab),
                                                   TipArrow::Top);
    });

    SetText(kDescription, "GameTask");
    SetText(kDayText, Localize("&key.UI_TASK_Day", Tasks().DayNumber()));
    ShowProgressText();
    // Set outright here; later progress only moves the goal that OnUpdate approaches.
    slider_->SetValue(Tasks().taskPregress());
    // The bar and gift stay away once the day is finished and no gift is due.
    SetVisible(kProgressGroup, !Tasks().isDayFinish() || IsGiftDue());
}

void GameTaskController::Show(const IntentData&)
{
    // The list opens by itself after a task, and the player may have been quicker and be paying for the next.
    if (clickDoTask || isClose_)
        return;

    PlaySound(Sound::PanelOpen);
    UIManager::Instance().CloseWindow(UINameConst::UIDecorationMain, false);
    ColorUtils::DestroyAllChildren(Child(kCards));
    // The handles go together with the cards, or ShowCompletion would search among destroyed ones.
    taskItemObjs_.clear();
    const std::vector<int> offered = Tasks().GetCurrentTasks().value_or(std::vector<int>{});
    DebugUtil::Log("task count={}", offered.size());
    for (const int taskId : offered) {
        if (!IsKnown(taskId))
            continue;
        addNewTask(taskId, false);
        if (taskId == GameTaskSubSystem::FirstTaskId || taskId == GameTaskSubSystem::SecondTaskId)
            SetVisible(kArrow, true);
    }

    // Show can run again on an open list. News still waiting from the last time would otherwise
    // add its cards a second time.
    StopAllRoutines();
    StartRoutine(ShowNews());
}

void GameTaskController::OnRelease()
{
    CommonUtil::allowClickItem = true;
    clickDoTask = false;
}

void GameTaskController::OnUpdate()
{
    // The bar only ever rises, and min keeps the last step from passing the goal.
    if (slider_->Value() < progress_)
        slider_->SetValue(std::min(slider_->Value() + kOneFrameProgressRatio, progress_));
}

// The task must have a row, since it is dereferenced unchecked; both callers ask IsKnown first.
void GameTaskController::addNewTask(int taskId, bool anim)
{
    const auto card = CreateCommonItem("GameTaskListTaskItem", Child(kCards))->AddComponent<TaskItemIpml>();
    card->taskAction = WhileAlive(this, [this](int chosen) { doTask(chosen); });
    card->SetData(*Tasks().GetTaskById(taskId), currencyGroup_->StarButton());
    if (anim)
        card->PlayAppear();
    taskItemObjs_.push_back(card);
}

void GameTaskController::AddCollectItems()
{
    for (int index = 0; index < kCollectionCount; ++index)
        CreateCommonItem("GameTaskListCollectObjectItem", Child(kCollections))
            ->AddComponent<JigsawItem>()
            ->SetData(index);
}

void GameTaskController::ShowProgressText()
{
    SetText(kProgressText, fmt::format("{}/{}", Tasks().FinishTaskCount(), Tasks().taskCounts()));
}

// The text changes at once, while the bar catches up over the next frames.
void GameTaskController::updateProgress()
{
    SetVisible(kFillLight, true);
    ShowProgressText();
    progress_ = Tasks().taskPregress();
}

Routine GameTaskController::ShowNews()
{
    co_yield Seconds{kStepSeconds};
    const auto day = Tasks().CurrentDayStorage();
    if (!day)
        co_return;
    // Both answers are taken before the steps below change the lists, so the progress is still
    // updated afterwards.
    const bool hasCompletion = !day->doneTaskIds.Empty();
    const bool hasNewTasks = !day->todoTaskIds.Empty();
    if (hasCompletion)
        ShowCompletion(day->doneTaskIds[0]);
    // Not waited for: the progress moves 0.4 seconds after Show, the new cards come at about 1.2,
    // and the gift opens at about 1.4.
    if (hasNewTasks)
        StartRoutine(ShowNewTasks());

    co_yield Seconds{kStepSeconds};
    // The player may have left during the wait.
    if (isClose_)
        co_return;
    if (hasCompletion || hasNewTasks)
        updateProgress();
    if (IsGiftDue())
        co_yield OpenGift();
}

// A card can stand for a group, so a done step need not complete it. Each step is saved as
// finished and redrawn on its card; only the step that ends the card also finishes the group and
// takes it out of the doing list. Without a matching card nothing is saved.
void GameTaskController::ShowCompletion(int taskId)
{
    const auto found = std::ranges::find_if(taskItemObjs_, [&](const auto& card) {
        DebugUtil::Log("task id0={},currenttaskid={}", card->TaskMainId(), taskId);
        return card->Covers(taskId);
    });
    if (found == taskItemObjs_.end())
        return;

    // Copied because the erase below makes the iterator invalid, and the card is still needed to
    // play its exit.
    const Handle<TaskItemIpml> card = *found;
    Tasks().saveFinishTask(taskId);
    card->UpdateState();
    if (!card->EndsWith(taskId))
        return;

    Tasks().saveFinishTask(card->TaskMainId());
    Tasks().CurrentDayStorage()->doingTaskIds.Remove(card->TaskMainId());
    taskItemObjs_.erase(found);
    card->PlayDone();
}

Routine GameTaskController::ShowNewTasks()
{
    co_yield Seconds{kNewTasksDelay};
    for (const int taskId : Tasks().CurrentDayStorage()->todoTaskIds) {
        if (!IsKnown(taskId))
            continue;
        addNewTask(taskId, true);
        // Of the cards that arrive, only the second task's is pointed at.
        if (taskId == GameTaskSubSystem::SecondTaskId)
            SetVisible(kArrow, true);
    }
    // Comes after the loop, since it moves the tasks out of the list being walked. Tasks without a
    // card move on too. If Show stops this routine during the wait, they stay to-do and the next
    // run finds them.
    Tasks().AddTasks();
}

Routine GameTaskController::OpenGift()
{
    co_yield Seconds{kGiftDelay};
    // The claim waits for an event in the box's animation, so the handler is set before playing,
    // and it asks again whether the window is still staying and the gift still due.
    Child<AnimCommonEvent>(kGift)->OnFourAction = [this] {
        if (isClose_ || !IsGiftDue())
            return;
        SetVisible(kGift, false);
        OnClaimBtnClick();
    };
    PlayAnimation("Box_full", kGift);
}

void GameTaskController::OnClaimBtnClick()
{
    // The reward may outlast this window, hence the handle; the home screen returns either way.
    const RewardCallback afterwards = [window = Handle{this}](int) {
        ShowHomeScreen();
        if (window)
            window->CloseButtonClicked();
    };
    PopWindowBuilder::Instance().Pop(PopName::GameTaskReward,
                                     {RewardRow::Parse(Tasks().CurrentDayTask()->Reward), afterwards});
}

void GameTaskController::doTask(int taskId)
{
    // The card sends this value in place of a task id when the stars do not suffice, so it must be
    // caught before the table lookup. This way out closes at once, without the leaving animation.
    if (taskId == kLackOfStars) {
        isClose_ = true;
        CloseWindowWithinUIMgr();
        UIGuidePortraitController::HideGuide();
        PopWindowBuilder::Instance().Pop(PopName::GameTaskLackOfResourcesNotice);
        return;
    }

    const TableGlobal_Task& task = *Tasks().GetTaskById(taskId);
    DebugUtil::Log("do task");
    DebugUtil::Log("taskid ={},nodeid={}", taskId, fmt::join(task.Type_value, ","));
    // The callbacks hold the table row and not the window, because a story ends after the window
    // has closed. A FrontStory_id of 0 means that there is no story, and the task starts directly.
    StartRoutine(Leave([&task] {
        if (task.FrontStory_id != 0)
            StorySubSystem::Instance().StartDialog(task.FrontStory_id, [&task] { switchTask(task); });
        else
            switchTask(task);
    }));
}

void GameTaskController::switchTask(const TableGlobal_Task& task)
{
    PlaySound(Sound::TaskStarted);
    ShowHomeScreen();
    EventBusManager::Fire(EventManagerType::ShowUIDecorationMain, "UIDecorationMain_Task_disappear");
    EventBusManager::Fire(EventManagerType::SelectDecoration_DoTask, task);
    // Comes last, so the closing task is announced while its own day is still current.
    if (TypeOfTask(task) == TaskType::new_day)
        Tasks().startNewDay();
}

bool GameTaskController::OnBack()
{
    CloseButtonClicked();
    return true;
}

void GameTaskController::CloseButtonClicked()
{
    if (clickDoTask) {
        DebugUtil::Log("task is runing");
    } else if (!isClose_) {
        // The second callback runs after closing and captures nothing of the window. The home
        // screen stays away while the notice about missing resources is open.
        StartRoutine(Leave({}, [] {
            if (!UIManager::Instance().GetOpenedWindow<GameTaskLackOfResourcesNoticeController>())
                ShowHomeScreen();
        }));
    }
}

// The shared way out: doTask passes work to be done while the window still exists,
// CloseButtonClicked work for after it has closed. Either may be empty.
Routine GameTaskController::Leave(std::function<void()> beforeClosing, std::function<void()> afterClosing)
{
    // Set before the wait, so that Show, a second close and pending news all hold back during the
    // animation.
    isClose_ = true;
    Child<CanvasGroup>("AnimLayer")->SetBlocksRaycasts(false);
    SwallowTapsWhileLeaving(kLeaveSeconds);
    PlayAnimation("UIGameTask_disappear");
    co_yield Seconds{kLeaveSeconds};
    if (beforeClosing)
        beforeClosing();
    CloseWindowWithinUIMgr();
    if (afterClosing)
        afterClosing();
}

} // namespace lorimel
