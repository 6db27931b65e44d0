/*
 * Shows one task or a group of steps, and runs the payment when its button is pressed. An empty
 * taskSubIds_ marks a single task, and the methods branch on that. A press goes from click through
 * flyCompleteCoins, which plays the stars and the shrinking button, to taskAction with the id of
 * the task to perform. SetData must come before the other methods, since they read task_, and
 * taskAction must be set before a press can be answered. GameTaskController::clickDoTask is shared
 * by the cards, so one press shuts out the others.
 */
#include "home/tasks/list/TaskItemIpml.h"

#include "analytics/BIGameEvent.h"
#include "engine/animation/clip/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/ui/graphics/Label.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/shell/GameBase.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/inventory/UserData.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/ItemTemplates.h"
#include "home/tasks/list/GameTaskController.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "ui/reward/FlyEffectManager.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

constexpr char kBoard[] = "BgImage";
constexpr char kSteps[] = "BgImage/TargetGroup/StepGroup";
constexpr char kButtonGroup[] = "BgImage/InteractableGroup";
constexpr char kButton[] = "BgImage/InteractableGroup/DoButton";
constexpr char kStarIcon[] = "BgImage/InteractableGroup/DoButton/IconImage";
constexpr char kPrice[] = "BgImage/InteractableGroup/DoButton/QuantityText";

constexpr char kFlyingStar[] = "Money_Fly_news";
constexpr int kFlightPoints = 8;
constexpr float kLaunchGap = 0.04f;
constexpr float kFlightSeconds = 1;
constexpr float kArrivalSeconds = 0.1f;
constexpr float kRiseHeight = 30;
constexpr float kRiseSeconds = 0.4f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kDoneSeconds = 1;

/// A player's first two presses are steps of the onboarding funnel.
void ReportPress()
{
    // The first call logs the first event, the second call the second, and later calls nothing.
    // The flags are stored with the player's data, so the count does not start over with a new
    // card.
    StorageFunnel& funnel = GameBase::mStorageDeco().commonData.funnelData;
    if (!funnel.gameEventFteTaskDoit) {
        BIGameEvent::LogEvent(bi::GameEventType::GameEventFteTaskDoit, true);
        funnel.gameEventFteTaskDoit = true;
    } else if (!funnel.gameEventFteTaskDoit2) {
        BIGameEvent::LogEvent(bi::GameEventType::GameEventFteTaskDoit2, true);
        funnel.gameEventFteTaskDoit2 = true;
    }
}

} // namespace

const BoundChildren TaskItemIpml::kBoundChildren{"GameTaskListTaskItem",
                                                 {kSteps, kButtonGroup, kButton, kStarIcon, kPrice}};

void TaskItemIpml::OnCreate()
{
    OnClick(kButton, &TaskItemIpml::click);
    SetSprite(kStarIcon, UserData::GetResourceIcon(GoodId::Star));
}

void TaskItemIpml::SetData(const TableGlobal_Task& task, Handle<SceneObject> starTrans)
{
    // The row is held, not copied, so it has to outlive the card.
    task_ = &task;
    starTrans_ = std::move(starTrans);
    SetText("BgImage/TargetGroup/DescriptionText", task.Title);
    SetText(kPrice, std::to_string(task.Star));
    SetSprite("BgImage/TargetGroup/Avatar", AssetLoaderUtils::Instance().GetTaskIcon(task.Room_id, task.PicRes));
    // Only a fin_submission task has steps. For the others taskSubIds_ stays empty, which is how
    // the rest of the class tells them apart.
    if (TypeOfTask(task) != TaskType::fin_submission)
        return;

    taskSubIds_ = task.Type_value;
    SetVisible(kSteps, true);
    // The marks must be the first children of the step group, in step order, with the counter
    // right after them, because UpdateState finds them by index. With three steps the marks are
    // children 0 to 2 and the counter is child 3. Calling SetData again would add a second set.
    for (std::size_t step = 0; step < taskSubIds_.size(); ++step)
        CreateCommonItem("GameTaskListTaskChildItem", Child(kSteps));
    CreateCommonItem("GameTaskListTaskProgressGroupChildItem", Child(kSteps));
    UpdateState();
}

void TaskItemIpml::UpdateState()
{
    if (taskSubIds_.empty())
        return;
    const Handle<SceneObject> marks = Child(kSteps);
    const int steps = static_cast<int>(taskSubIds_.size());
    for (int step = 0; step < steps; ++step)
        marks->Child(step)->GetComponent<Toggle>()->SetOn(
            GameTaskSubSystem::Instance().isTaskFinished(taskSubIds_[step]));
    // For steps 11, 12 and 13 with 11 finished, the counter reads "1/3" and the price becomes that
    // of step 12. Once all are finished there is no next step, and the last price stays.
    marks->Child(steps)->Require<Label>("ProgressText")->SetText(fmt::format("{}/{}", FinishedSteps(), steps));
    if (const auto next = NextTask())
        SetText(kPrice, std::to_string(next->Star));
}

int TaskItemIpml::TaskMainId() const
{
    return task_->id;
}

bool TaskItemIpml::Covers(int taskId) const
{
    return taskId == TaskMainId() || std::ranges::count(taskSubIds_, taskId) > 0;
}

bool TaskItemIpml::EndsWith(int taskId) const
{
    // For steps 11, 12 and 13 this holds for 13 and for the group's own id, but not for 11 or 12,
    // which Covers does accept.
    return taskId == TaskMainId() || (!taskSubIds_.empty() && taskId == taskSubIds_.back());
}

int TaskItemIpml::FinishedSteps() const
{
    return static_cast<int>(
        std::ranges::count_if(taskSubIds_, [](int id) { return GameTaskSubSystem::Instance().isTaskFinished(id); }));
}

Checked<const TableGlobal_Task> TaskItemIpml::NextTask() const
{
    // A single task is returned even when it is finished; only a group runs out and gives null.
    // Callers that care must ask about a finished single task themselves, as click does.
    if (taskSubIds_.empty())
        return task_;
    const GameTaskSubSystem& tasks = GameTaskSubSystem::Instance();
    const auto open = std::ranges::find_if(taskSubIds_, [&](int id) { return !tasks.isTaskFinished(id); });
    return open == taskSubIds_.end() ? nullptr : tasks.GetTaskById(*open);
}

void TaskItemIpml::PlayAppear()
{
    PlayAnimation("task_appear", kBoard);
}

void TaskItemIpml::PlayDone()
{
    // The button goes first, so the card takes no press during the second in which it is ticked
    // off.
    SetVisible(kButton, false);
    PlayAnimation("task_done", kBoard);
    Tweens::DelayedCall(kDoneSeconds, [card = OwnerHandle()] { Destroy(card); }).BoundTo(this);
}

void TaskItemIpml::click()
{
    // A task that is done keeps its button for a moment, until the list gets round to ticking it off.
    const auto task = NextTask();
    if (!task || GameTaskSubSystem::Instance().isTaskDone(task->id))
        return;
    // This comes after the check for a finished task, so a press on a finished card neither sounds
    // nor takes the lock.
    if (GameTaskController::clickDoTask) {
        PlaySound(Sound::ButtonTap);
        return;
    }

    // Taken before the balance is looked at, so a press without enough stars locks the cards too.
    // Nothing in this class releases it.
    GameTaskController::clickDoTask = true;
    // A balance equal to the price is enough: with 2 stars a task for 2 is paid, and one for 3
    // answers kLackOfStars.
    if (UserData::Instance().Star() < task->Star) {
        PlaySound(Sound::ButtonTap);
        taskAction(GameTaskController::kLackOfStars);
    } else {
        PlaySound(Sound::TaskPaid);
        StartRoutine(flyCompleteCoins(task->Star));
    }
    // Presses that fail for lack of stars count as well; those ignored above do not.
    ReportPress();
}

Routine TaskItemIpml::flyCompleteCoins(int count)
{
    // The path is worked out once and shared by the stars, so the list should not scroll or move
    // while they are in the air.
    const std::vector<Vec3> path =
        CommonUtil::GenerateBezierPoints1(starTrans_->Position(), Child(kStarIcon)->Position(), kFlightPoints);
    for (int star = 0; star < count; ++star) {
        LaunchStar(path);
        co_yield Seconds{kLaunchGap};
    }
    // With three stars the launches fall at 0, 0.04 and 0.08 seconds and the loop ends at 0.12.
    // Waiting one more flight reaches 1.12, just after the last star lands at 1.08.
    co_yield Seconds{kFlightSeconds};

    // The copies hang under the button's group, not under the button, so they keep their size
    // while it shrinks. The shrink takes 0.5 seconds and their rise 0.4, so the rise is over
    // before they are destroyed.
    const Handle<SceneObject> icon = FloatCopyOf(kStarIcon);
    const Handle<SceneObject> price = FloatCopyOf(kPrice);
    // A group's card names the group's price, whatever its step cost.
    price->GetComponent<Label>()->SetText(fmt::format(" -{}", task_->Star));
    co_yield Tweens::Scale(Child(kButton), 0, kShrinkSeconds);
    Destroy(icon);
    Destroy(price);

    // The current task is set to the card's own id, while the action gets the step. For group 10
    // at step 11 that is 10 here and 11 below. The current id is in place before the action runs.
    GameTaskSubSystem::Instance().SetCurrentTaskId(TaskMainId());
    taskAction(NextTask()->id);
}

void TaskItemIpml::ConsumeCoin(int coinCount)
{
    // The amount taken is the argument, not the price on the card. The wait that follows lasts as
    // long as FlyTransform says the flight takes.
    MUserInfoManager::Instance().ConsumeCash(coinCount, AubrellPos::UseItemInLevel);
    StartRoutine(CoinFlyFinish(
        FlyEffectManager::Instance().FlyTransform(starTrans_->Position(), Child(kStarIcon)->Position(),
                                                  Content::GetTemplate(kFlyingStar, ContentType::CommonItem), {},
                                                  starTrans_, {}, coinCount, kFlightSeconds, FlyType::Arc)));
}

Routine TaskItemIpml::CoinFlyFinish(float duration)
{
    co_yield Seconds{duration};
    taskAction(NextTask()->id);
}

void TaskItemIpml::LaunchStar(const std::vector<Vec3>& path) const
{
    const Handle<SceneObject> star = CreateCommonItem(kFlyingStar, starTrans_);
    // The callbacks hold the star and not the card, so a star can finish its flight without
    // touching the card.
    Tweens::FollowPath(star, path, kFlightSeconds, PathType::Linear).Eased(Ease::OutSine).OnComplete([star] {
        star->GetComponent<Animator>()->Play("stararrive");
        Tweens::DelayedCall(kArrivalSeconds, [star] { Destroy(star); }).BoundTo(star);
    });
}

Handle<SceneObject> TaskItemIpml::FloatCopyOf(std::string_view path) const
{
    const Handle<SceneObject> copy = Instantiate(Child(path), Child(kButtonGroup));
    // The copy has another parent than the original, so its position is set outright to start
    // exactly over it.
    copy->SetPosition(Child(path)->Position());
    Tweens::LocalMoveY(copy, kRiseHeight, kRiseSeconds);
    return copy;
}

} // namespace lorimel
