/*
 * Drives the home tasks from the save up to their windows. A test usually enters the parlour with
 * a chosen task and number of stars, finishes tasks by a direct call or a click on a card, lets
 * time run, and compares the saved lists, stars, coins and open windows. The state lives in
 * singletons and in the save, so the order counts: the home is set up first, and a table row is
 * edited before the step that reads it. Cards are looked up anew at each use, because the list
 * replaces them as tasks come and go.
 */
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Label.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/StoreManager.h"
#include "home/HomeTest.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "home/tasks/list/GameTaskController.h"
#include "home/tasks/list/TaskItemIpml.h"
#include "home/tasks/notices/GameTaskFloatNoticeController.h"
#include "home/tasks/story/StorySubSystem.h"
#include "support/Restorer.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {
namespace {

// The expectations rest on the rows of the game's own task table: finishing kWallpaper must lead
// to kFloor and kTableTask, and a save without any day must begin with kSweep.
constexpr int kSweep = 100101;
constexpr int kWallpaper = 100105;
constexpr int kFloor = 100106;
constexpr int kTableTask = 100107;
// The day's reward does not wait for this task. The reward tests mark all the others finished and
// leave this one open.
constexpr int kFirstClosingTask = 100108;

using Ids = std::vector<int>;

class Tasks : public HomeTest {
protected:
    static GameTaskSubSystem& System() { return GameTaskSubSystem::Instance(); }
    // The record is taken without a check, so a day must have been started. The reference belongs
    // to the day that is current at the call, so ask again once the day or the save is replaced.
    static StorageDayTask& Day() { return *System().CurrentDayStorage(); }
    static int Stars() { return MUserInfoManager::Instance().GetStars(); }

    // The stars are set rather than added, so tests can expect exact numbers: 3 stars less the
    // wallpaper's price of 1 leave 2.
    void StartAt(int taskId, int stars)
    {
        EnterClean(kParlour);
        System().resetTask(taskId);
        MUserInfoManager::Instance().SetGoodsCount(GoodId::Star, stars);
    }

    static Handle<GameTaskController> OpenList() { return UIManager::Instance().OpenWindow<GameTaskController>(); }

    // The list window must be open, as the window found is used without a check.
    static std::vector<Handle<TaskItemIpml>> Cards()
    {
        return UIManager::Instance().GetUIWindow("GameTask")->Owner().GetComponentsInChildren<TaskItemIpml>();
    }

    /// For shapes of task that the game's own table does not have.
    static TableGlobal_Task& Edit(int taskId) { return const_cast<TableGlobal_Task&>(*System().GetTaskById(taskId)); }
};

TEST_F(Tasks, AFailedStepChangesNothingAndASuccessfulOneIsPaidAndLeadsOn)
{
    StartAt(kWallpaper, 3);
    // With false the step counts as failed: no star is taken and the task stays open.
    System().markFinishTask(kWallpaper, false);
    EXPECT_EQ(Stars(), 3);
    EXPECT_FALSE(System().isTaskDone(kWallpaper));

    // Keeps the finish from opening the list by itself, so the notice can be watched alone and the
    // test decides when the list opens.
    GameTaskSubSystem::allowShowTaskPanel = false;
    System().markFinishTask(kWallpaper, true);
    EXPECT_EQ(Stars(), 2);
    // The follow-ups wait here first. They move on to doingTaskIds only after the list has been
    // opened and has ticked off the finished card, as the end of this test checks.
    EXPECT_EQ(Day().todoTaskIds.Items(), (Ids{kFloor, kTableTask}));
    EXPECT_TRUE(IsOpen("GameTaskFloatNotice"));
    RunSeconds(3);
    EXPECT_FALSE(IsOpen("GameTaskFloatNotice"));
    EXPECT_FALSE(IsOpen("GameTask"));

    // The card of a task that is done cannot be paid for again while it waits to be ticked off.
    OpenList();
    Cards().at(0)->click();
    EXPECT_FALSE(GameTaskController::clickDoTask);
    RunSeconds(1.5f);
    EXPECT_EQ(Day().doingTaskIds.Items(), (Ids{kFloor, kTableTask}));
    EXPECT_EQ(System().FinishTaskCount(), 1);
}

TEST_F(Tasks, TheListTracesTheDaysListsAndTheCardsThatItVisits)
{
    StartAt(kWallpaper, 3);
    GameTaskSubSystem::allowShowTaskPanel = false;
    System().markFinishTask(kWallpaper, true);
    RunSeconds(3);

    std::vector<std::pair<LogLevel, std::string>> lines;
    {
        // The block puts the old handler back before the checks. It must not outlive the lines,
        // since the handler writes to them by reference.
        Restorer tracing;
        tracing.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        // The capture is evaluated at once, so the new handler is installed here, and the old one
        // that SetHandler returns is kept for the clean-up to put back.
        tracing.Then([before = Log::SetHandler([&](LogLevel level, std::string_view line) {
                          // Each line begins with the time of day.
                          lines.emplace_back(level, std::string{line.substr(line.find(' ') + 1)});
                      })] { Log::SetHandler(before); });
        OpenList();
        RunSeconds(0.3f);
    }
    const auto has = [&](LogLevel level, const std::string& line) {
        return std::ranges::count(lines, std::pair{level, line}) > 0;
    };
    // The wallpaper is counted twice, as done and as still doing, because its card has not been
    // ticked off yet. The 2 are its follow-ups, kFloor and kTableTask.
    EXPECT_TRUE(has(LogLevel::Error, "doinglist=1")) << testing::PrintToString(lines);
    EXPECT_TRUE(has(LogLevel::Error, "todolist=2"));
    EXPECT_TRUE(has(LogLevel::Error, "donelist=1"));
    EXPECT_TRUE(has(LogLevel::Info, "task count=1"));
    EXPECT_TRUE(has(LogLevel::Info, fmt::format("task id0={},currenttaskid={}", kWallpaper, kWallpaper)));
}

TEST_F(Tasks, TheFirstTwoTasksEndTheirOwnGuideAndAnyOtherEndsBoth)
{
    struct Case {
        int task;
        bool first;
        bool second;
    };
    EnterClean(kParlour);
    for (const auto [task, first, second] :
         {Case{kSweep, true, false}, Case{GameTaskSubSystem::SecondTaskId, false, true},
          Case{kWallpaper, true, true}}) {
        // Without the reset a case would inherit the flags of the one before: the first guide,
        // ended by kSweep, would still be ended when the second case expects it not to be.
        GuideSubSystem::Instance().ResetStorage();
        System().resetTask(task);
        System().markFinishTask(task, true);
        EXPECT_EQ(GuideSubSystem::Instance().IsFinished(GuideId::TaskFrist), first) << task;
        EXPECT_EQ(GuideSubSystem::Instance().IsFinished(GuideId::TaskSecond), second) << task;
    }
}

TEST_F(Tasks, TheListPointsAtTheFirstTwoTasksAsItOpensAndOnlyAtTheSecondAsItArrives)
{
    constexpr char kArrow[] = "AnimLayer/BaseBoard/MainGroup/ToggleListGroup/TaskScrollView/ImageArrow";
    constexpr int kSecond = GameTaskSubSystem::SecondTaskId;
    struct Case {
        int offered;  // on the list as it opens
        int arriving; // led to by the wallpaper, arriving as a new card; 0 for none
        bool pointed;
    };
    // The last case makes the difference: kSweep gets the arrow when it is there as the list
    // opens, but not when it arrives as a new card. The second task gets it both ways.
    for (const auto [offered, arriving, pointed] :
         {Case{kSweep, 0, true}, Case{kSecond, 0, true}, Case{kWallpaper, 0, false}, Case{kWallpaper, kSecond, true},
          Case{kWallpaper, kSweep, false}}) {
        StartAt(offered, 3);
        // With zero no story follows the task, so none comes between the finish and the list.
        Edit(offered).RearStory_id = 0;
        if (arriving != 0) {
            // This has to be set before the finish, which reads it to find the follow-ups. One in
            // place of the table's two leaves a single card at the end.
            Edit(kWallpaper).Rear_id = {arriving};
            GameTaskSubSystem::allowShowTaskPanel = false;
            System().markFinishTask(kWallpaper, true);
            RunSeconds(3);
        }
        const Handle<GameTaskController> list = OpenList();
        RunSeconds(1.5f);
        ASSERT_EQ(Cards().size(), 1u) << offered << " " << arriving;
        EXPECT_EQ(list->Child(kArrow)->ActiveSelf(), pointed) << offered << " " << arriving;
        UIManager::Instance().CloseWindow("GameTask");
        RunFrames();
    }
}

TEST_F(Tasks, ProgressGoesToTheSaveThatReplacedTheLocalOne)
{
    StartAt(kWallpaper, 1);
    const Json cloud = Save().homeData.ToJson();
    // Emptying the data and loading it again makes new day records. A task system that held on to
    // an old record would write the finish where the save no longer looks.
    Save().homeData.Clear();
    Save().homeData.FromJson(cloud);
    System().markFinishTask(kWallpaper, true);
    EXPECT_TRUE(Save().homeData.dayTasks[GameTaskSubSystem::FirstDayId]->doneTaskIds.Contains(kWallpaper));

    Save().homeData.dayTasks.Clear();
    Save().homeData.currentDayTaskId = 0;
    System().checkNextTask(GameTaskSubSystem::kOnEnteringHome);
    // Asked a second time, it must not add kSweep to the list again.
    System().checkNextTask(GameTaskSubSystem::kOnEnteringHome);
    EXPECT_EQ(System().GetCurrentTasks(), Ids{kSweep});
}

TEST_F(Tasks, NothingInterruptsATaskThatIsBeingPaidFor)
{
    StartAt(kSweep, 1);
    const Handle<GameTaskController> list = OpenList();
    Cards().at(0)->click();
    // The payment is still under way after this short wait, so the second click, the way back and
    // the reopening all fall in the middle of it.
    RunSeconds(0.3f);

    Cards().at(0)->click();
    list->OnBack();
    OpenList();
    EXPECT_TRUE(RunUntil([] { return System().isTaskDone(kSweep); }, 10));
    // One entry shows that the second click did not finish the task again.
    EXPECT_EQ(Day().doneTaskIds.Items(), Ids{kSweep});
    EXPECT_EQ(Stars(), 0);
}

TEST_F(Tasks, AGroupOffersItsStepsInOrderAndLeavesWithTheLast)
{
    // Makes the wallpaper a group whose steps are the two ids in Type_value, in that order.
    Edit(kWallpaper).Type = static_cast<int>(TaskType::fin_submission);
    Edit(kWallpaper).Type_value = {kFloor, kTableTask};
    for (const int step : {kFloor, kTableTask}) {
        Edit(step).Type = static_cast<int>(TaskType::start_anim);
        Edit(step).RearStory_id = 0;
    }
    // A price unlike the group's own 1 tells the two apart: the button must show the step's 4,
    // while the text that rises from the card shows -1.
    Edit(kTableTask).Star = 4;
    StartAt(kWallpaper, 5);
    EXPECT_EQ(System().getMainTaskId(kTableTask), kWallpaper);

    OpenList();
    Cards().at(0)->click();
    ASSERT_TRUE(RunUntil([] { return System().isTaskFinished(kFloor); }));
    // The group keeps one card for all its steps. After the first it stands at 1 of 2 and asks the
    // price of the second.
    const Handle<TaskItemIpml> card = Cards().at(0);
    EXPECT_EQ(card->Child("BgImage/TargetGroup/StepGroup")->GetComponentInChildren<Label>()->Text(), "1/2");
    EXPECT_EQ(card->LabelAt("BgImage/InteractableGroup/DoButton/QuantityText")->Text(), "4");

    card->click();
    // Timed to catch the price while it is rising.
    RunSeconds(1.3f);
    std::vector<std::string> texts;
    for (const auto& label : card->Child("BgImage/InteractableGroup")->GetComponentsInChildren<Label>())
        texts.push_back(label->Text());
    EXPECT_TRUE(std::ranges::count(texts, " -1") == 1) << "the group's own price rises from the card, not the step's";
    // Nothing marks the group itself: finishing its last step finishes it too and takes it off the
    // doing list.
    ASSERT_TRUE(RunUntil([] { return System().isTaskFinished(kWallpaper); }));
    EXPECT_TRUE(Day().doingTaskIds.Empty());
    EXPECT_EQ(Stars(), 0);
}

TEST_F(Tasks, ACompleteDayPaysOnceAndAtOnce)
{
    StartAt(kTableTask, 0);
    // Sets the flags directly, so no star is spent and no follow-up is started on the way.
    for (const auto& [id, task] : Day().tasks)
        task->finished = id != kFirstClosingTask;
    // StartAt had put kTableTask here, which now counts as finished. From an empty list it shows
    // that the opening itself brings kFirstClosingTask.
    Day().doingTaskIds.Clear();
    const int coins = MUserInfoManager::Instance().GetCoins();

    OpenList();
    ASSERT_TRUE(RunUntil([] { return IsOpen("GameTaskReward"); }));
    // The coins are already in the balance when the reward window appears, before the player has
    // closed it.
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), coins + 150);
    EXPECT_EQ(Day().doingTaskIds.Items(), Ids{kFirstClosingTask});

    UIManager::Instance().Back();
    UIManager::Instance().Back();
    ASSERT_TRUE(RunUntil([] { return !IsOpen("GameTask"); }));
    EXPECT_TRUE(IsOpen("UIDecorationMain"));
    // The day is still the same and still complete, so a reward that was not remembered as paid
    // would be paid again within these seconds.
    OpenList();
    RunSeconds(4);
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), coins + 150);
}

TEST_F(Tasks, TheDayRewardShowsItsCountsPlainBesideTheSmallPictures)
{
    StartAt(kTableTask, 0);
    // Pairs of goods id and count, parted by semicolons: 1001,1500 must show as Coin with x1500,
    // and 2001,2 as Rocket with x2.
    const_cast<TableGlobal_Task_Day&>(*System().CurrentDayTask()).Reward = "1001,1500;2001,2";
    for (const auto& [id, task] : Day().tasks)
        task->finished = id != kFirstClosingTask;

    OpenList();
    ASSERT_TRUE(RunUntil([] { return IsOpen("GameTaskReward"); }));
    const Handle<UIWindow> window = UIManager::Instance().GetUIWindow("GameTaskReward");
    for (const auto& [goods, count] : {std::pair{GoodId::Coin, "x1500"}, std::pair{GoodId::Rocket, "x2"}}) {
        const std::string item = "RewardGroup/" + std::string{EnumName(goods)};
        EXPECT_EQ(window->LabelAt(item + "/QuantityText")->Text(), count);
        EXPECT_EQ(window->Child(item)->Require<Image>("IconImage")->GetSprite(),
                  StoreManager::Instance().GetResourceIcon(goods));
    }
}

TEST_F(Tasks, TheDayRewardFliesAlongItsCurveShrinkingEarlyAndLeavesTheBarAsItOpened)
{
    StartAt(kTableTask, 0);
    for (const auto& [id, task] : Day().tasks)
        task->finished = id != kFirstClosingTask;
    // Read before the list opens, since the reward is added to the balance by the time its window
    // is up.
    const int coins = MUserInfoManager::Instance().GetCoins();

    OpenList();
    ASSERT_TRUE(RunUntil([] { return IsOpen("GameTaskReward"); }));
    const Handle<UIWindow> window = UIManager::Instance().GetUIWindow("GameTaskReward");
    const Handle<SceneObject> coin = window->Child("RewardGroup/Coin");
    const Handle<SceneObject> counter = window->Child("UICurrencyGroup/CoinButton/BackgroundImage/IconImage");
    // Both ends must be read before Back sets the coin moving, or the curve would start from
    // somewhere along the way.
    const std::vector<Vec3> path = CommonUtil::GenerateBezierPoints1(coin->Position(), counter->Position(), 10);
    const std::string before = UIUtils::FormatNumber(coins);
    // The bar still shows the sum from before the reward, although the balance already holds it.
    ASSERT_EQ(window->LabelAt("UICurrencyGroup/CoinButton/BackgroundImage/QuantityText")->Text(), before);

    UIManager::Instance().Back();
    RunSeconds(0.4f);
    const Vec3 halfway = coin->Position();
    // Finds the shortest distance from the coin to the line through the curve's points. On each
    // segment the coin is projected to a share of its length, and the clamp to 0 and 1 keeps the
    // nearest point between the segment's ends. One hundredth of the straight way is allowed.
    float offPath = std::numeric_limits<float>::max();
    for (std::size_t point = 1; point < path.size(); ++point) {
        const Vec3 segment = path[point] - path[point - 1];
        const float along =
            std::clamp(glm::dot(halfway - path[point - 1], segment) / glm::dot(segment, segment), 0.0f, 1.0f);
        offPath = std::min(offPath, glm::distance(halfway, path[point - 1] + segment * along));
    }
    EXPECT_LT(offPath, 0.01f * glm::distance(path.front(), path.back())) << testing::PrintToString(halfway);
    // Every step of the way sets off a shrink of its own from where the last left it, so most of it comes early.
    EXPECT_LT(coin->LocalScale().x, 0.7f);
    EXPECT_GT(coin->LocalScale().x, 0.6f);
    ASSERT_TRUE(RunUntil([&] { return !coin->ActiveSelf(); }, 1));
    // The bar does not count up even when the coin has landed; only the balance holds the 150.
    EXPECT_EQ(window->LabelAt("UICurrencyGroup/CoinButton/BackgroundImage/QuantityText")->Text(), before);
    EXPECT_EQ(MUserInfoManager::Instance().GetCoins(), coins + 150);
}

TEST_F(Tasks, TheLastDayStaysCurrentOnceItIsOver)
{
    // Taken from the end of the table, so the test follows when days are added.
    const TableGlobal_Task& last = CachedTable<TableGlobal_Task>::Rows().back();
    StartAt(last.id, last.Star);
    // A day counts as finished while its closing task is still open, but the tasks as a whole do
    // not until that one is done too.
    EXPECT_TRUE(System().isDayFinish());
    EXPECT_FALSE(System().allTaskIsFinish());

    System().markFinishTask(last.id, true);
    // There is no day after this one, so the call must leave the current day as it is.
    System().startNewDay();
    EXPECT_EQ(System().CurrentDayId(), last.Group_id);
    EXPECT_TRUE(System().allTaskIsFinish());

    // Day 0 leads to task 100201, not back to kSweep.
    System().resetTaskByDay(0);
    EXPECT_EQ(System().GetCurrentTasks(), Ids{100201});
}

TEST_F(Tasks, ADayOfALaterVersionIsKeptAndCountsAsTheEndOfTheTasks)
{
    constexpr int kLaterDay = 1013;
    constexpr int kLaterTask = 101301;
    // Once with a record of the unknown day in the save, and once with nothing but its id as the
    // current day.
    for (const bool recorded : {true, false}) {
        StartAt(kWallpaper, 1);
        if (recorded) {
            const auto later = std::make_shared<StorageDayTask>();
            later->id = kLaterDay;
            later->index = 13;
            later->currentTaskId = kLaterTask;
            later->tasks.Set(kLaterTask, std::make_shared<StorageTask>());
            // On both lists at once, as a finished task is before its card is ticked off. For a
            // known day the list would tidy this up; here it must stay as it was.
            later->doingTaskIds.Add(kLaterTask);
            later->doneTaskIds.Add(kLaterTask);
            Save().homeData.dayTasks.Set(kLaterDay, later);
        }
        Save().homeData.currentDayTaskId = kLaterDay;
        System().checkNextTask(GameTaskSubSystem::kOnEnteringHome);
        EXPECT_TRUE(System().allTaskIsFinish()) << recorded;

        const Handle<GameTaskController> list = OpenList();
        RunSeconds(3);
        EXPECT_TRUE(Cards().empty()) << recorded;
        EXPECT_FALSE(IsOpen("GameTaskReward"));
        // The number comes from the record's index, 13, where there is a record, and falls back to
        // 12 where there is none.
        EXPECT_EQ(list->LabelAt("AnimLayer/BaseBoard/DayLeftGroup/BgImage/DayText")->Text(),
                  recorded ? "Day13" : "Day12");

        // Showing the list must not write to the save: the day stays current, and no record is
        // made up where there was none.
        EXPECT_EQ(Save().homeData.currentDayTaskId, kLaterDay);
        EXPECT_EQ(Save().homeData.dayTasks.ContainsKey(kLaterDay), recorded);
        if (recorded)
            EXPECT_EQ(Day().doingTaskIds.Items(), Ids{kLaterTask});
        UIManager::Instance().CloseWindow("GameTask");
    }
}

TEST_F(Tasks, ADayWithoutRegularTasksShowsNoProgressRatherThanDivideByNothing)
{
    StartAt(kSweep, 1);
    // The progress is divided by this count. At 0 the result must be 0 and the day unfinished,
    // even after a task is done.
    const_cast<TableGlobal_Task_Day&>(*System().CurrentDayTask()).taskCount = 0;
    for (const bool done : {false, true}) {
        if (done)
            System().markFinishTask(kSweep, true);
        EXPECT_EQ(System().taskPregress(), 0) << done;
        EXPECT_FALSE(System().isDayFinish()) << done;
    }
}

TEST_F(Tasks, TheNewTaskNoticeStartsToLeaveAgainAtEachCallAndIsGoneASecondAfterTheFirst)
{
    EnterClean(kParlour);
    PopWindowBuilder::Instance().Pop(PopName::GameTaskFloatNotice, {kWallpaper});
    RunSeconds(1);
    const auto notice = UIManager::Instance().GetOpenedWindow<GameTaskFloatNoticeController>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Child<LabelBase>("UI/TopGroup/BgImage/TitleText")->Text(), "New Task");
    const Handle<SceneObject> banner = notice->Child("UI");
    // The place at rest, read once the banner has come in, from which both ways out are measured.
    const float shown = banner->LocalPosition().x;

    notice->HideNoti();
    RunSeconds(0.42f);
    const float out = std::abs(banner->LocalPosition().x - shown);
    EXPECT_GT(out, 300);
    // Called again, it starts to leave from where it stood.
    notice->HideNoti();
    RunFrames();
    // A banner that simply went on would be at least as far out as before. Less than a quarter of
    // that shows that the second call put it back to its start.
    EXPECT_LT(std::abs(banner->LocalPosition().x - shown), out / 4);

    // This makes just over a second since the first call, so the second one restarts the movement
    // but does not put off the closing.
    RunSeconds(0.6f);
    EXPECT_FALSE(IsOpen("GameTaskFloatNotice"));
}

TEST_F(Tasks, TheNewTaskNoticeComesInOnceTheStoryThatItWouldCoverHasEnded)
{
    constexpr int kStory = 1001006;
    EnterClean(kParlour);
    // The room's own notice goes first.
    RunSeconds(4);
    StorySubSystem::Instance().StartDialog(kStory);
    RunSeconds(1);
    ASSERT_TRUE(StorySubSystem::Instance().IsShowing());
    PopWindowBuilder::Instance().Pop(PopName::GameTaskFloatNotice, {kWallpaper});
    // Without a story the notice would have come and gone in this time. Here it must be open but
    // hidden, and its stay begins only when the story has ended.
    RunSeconds(3);
    const auto notice = UIManager::Instance().GetOpenedWindow<GameTaskFloatNoticeController>();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->Child("UI")->ActiveSelf()) << "over the speaker";

    StorySubSystem::Instance().ExitStory();
    RunSeconds(1);
    EXPECT_TRUE(notice->Child("UI")->ActiveSelf());
    EXPECT_TRUE(IsOpen("GameTaskFloatNotice"));
    RunSeconds(3);
    EXPECT_FALSE(IsOpen("GameTaskFloatNotice")) << "it leaves by itself as before";
}
} // namespace
} // namespace lorimel
