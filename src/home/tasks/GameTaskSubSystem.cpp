#include "home/tasks/GameTaskSubSystem.h"

#include "analytics/BIGameEvent.h"
#include "framework/application/Game.h"
#include "framework/application/Main.h"
#include "framework/events/EventBusManager.h"
#include "framework/routines/TimeSheduler.h"
#include "framework/states/StateLoginMain.h"
#include "framework/systems/StorageSubSystem.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/CachedTable.h"
#include "home/progress/LevelManager.h"
#include "home/tasks/guide/GuideSubSystem.h"
#include "home/tasks/list/GameTaskController.h"
#include "home/tasks/notices/GameTaskFloatNoticeController.h"
#include "home/tasks/story/StorySubSystem.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"

namespace lorimel {

namespace {

using Tasks = CachedTable<TableGlobal_Task>;
using Days = CachedTable<TableGlobal_Task_Day>;

/// A day's successor is this, or 0, when it has none.
constexpr int kNoMoreDays = 9999;

constexpr float kCountChangeDelay = 0.3f;
constexpr float kNoticeLeaveDelay = 0.7f;
constexpr float kListReopenDelay = 1.2f;

constexpr char kTablesMissing[] = "Table global task day 没有准备好";

// Fetched anew on each call and not kept, so a save that has been replaced is picked up at the
// next use.
StorageHome& Home()
{
    return StorageSubSystem::Instance().mStorageMain().homeData;
}

// 0 stands for no follow-up, and the callers rely on it never being a real task's id.
int FirstFollowUp(const TableGlobal_Task& task)
{
    return task.Rear_id.empty() ? 0 : task.Rear_id.front();
}

void Announce(int taskId)
{
    PopWindowBuilder::Instance().Pop(PopName::GameTaskFloatNotice, {taskId});
}

void ShowHomeScreen()
{
    UIManager::Instance().OpenWindow(UINameConst::UIDecorationMain);
}

void ReportTask(int taskId, bool success)
{
    BIGameEvent::LogEvent(bi::GameEventType::GameEventTaskNumber, true, success ? "true" : "false", 0,
                          {std::to_string(taskId)});
}

// The first task finishes TaskFrist and logs its event, the second finishes only TaskSecond, and
// any other task finishes both guides, so neither stays open for a player who is already past
// them.
void FinishTaskGuides(int taskId)
{
    GuideSubSystem& guides = GuideSubSystem::Instance();
    if (taskId != GameTaskSubSystem::SecondTaskId)
        guides.SetFinished(GuideId::TaskFrist);
    if (taskId == GameTaskSubSystem::FirstTaskId)
        BIGameEvent::LogEvent(bi::GameEventType::GameEventFteRoomclear, true);
    else
        guides.SetFinished(GuideId::TaskSecond);
}

} // namespace

// Both flags are shared beyond this object and would outlive it, so they are put back for the next
// one.
GameTaskSubSystem::~GameTaskSubSystem()
{
    allowShowTaskPanel = true;
    GameTaskController::clickDoTask = false;
}

// May run many times, as checkNextTask calls it on each look: a day that already has a record
// keeps it. Without the tables it changes nothing.
void GameTaskSubSystem::InitFromStorage()
{
    if (Days::Rows().empty()) {
        DebugUtil::LogError(kTablesMissing);
        return;
    }
    // Day ids start at 1, so a lower value means that no day has begun yet.
    if (CurrentDayId() < 1) {
        EnterDay(Days::Rows().front().id);
    } else if (IsDayUnknown() && !CurrentDayStorage()) {
        // What its tasks are, only the version that wrote the save knows: the save stays as it is.
        DebugUtil::LogWarning("Day {} of the save is not in the task tables", CurrentDayId());
    } else {
        EnterDay(CurrentDayId());
    }
}

// Makes dayId the current day and returns its record, building one with an unfinished entry for
// each of its tasks if there is none. A day without a record must have a row in the day table,
// since the row is read without a check.
StorageDayTask& GameTaskSubSystem::EnterDay(int dayId)
{
    Home().currentDayTaskId = dayId;
    // Entering a known day again must not wipe its progress.
    if (const auto existing = CurrentDayStorage())
        return *existing;

    const TableGlobal_Task_Day& row = *CurrentDayTask();
    const auto day = std::make_shared<StorageDayTask>();
    for (const TableGlobal_Task& task : Tasks::Rows()) {
        if (task.Group_id != dayId)
            continue;
        const auto record = std::make_shared<StorageTask>();
        record->id = task.id;
        day->tasks.Set(task.id, record);
    }
    day->id = dayId;
    day->index = row.Day;
    day->totalCount = day->tasks.Count();
    Home().dayTasks.Set(dayId, day);

    // The table's taskCount leaves out one task of the day: a taskCount of 10 goes with 11 task
    // rows. A mismatch is logged, but the day is used all the same. taskCounts subtracts the same
    // 1.
    if (day->tasks.Count() != row.taskCount + 1)
        DebugUtil::LogError("任务数配置有问题，请检查global_task表和global_task_day 表");
    return *day;
}

int GameTaskSubSystem::CurrentDayId() const
{
    return Home().currentDayTaskId;
}

Checked<const TableGlobal_Task_Day> GameTaskSubSystem::CurrentDayTask() const
{
    return Days::Find(CurrentDayId());
}

Checked<StorageDayTask> GameTaskSubSystem::CurrentDayStorage() const
{
    return Home().dayTasks.Find(CurrentDayId());
}

// Empty tables do not make a day unknown, since nothing can be looked up in them yet.
bool GameTaskSubSystem::IsDayUnknown() const
{
    return !Days::Rows().empty() && CurrentDayId() >= 1 && !CurrentDayTask();
}

// Falls back from the table to the index saved with the day, then to the number of the last day in
// the table, and to 0 without tables.
int GameTaskSubSystem::DayNumber() const
{
    if (const auto row = CurrentDayTask())
        return row->Day;
    if (const auto day = CurrentDayStorage())
        return day->index;
    return Days::Rows().empty() ? 0 : Days::Rows().back().Day;
}

int GameTaskSubSystem::CurrentTaskId() const
{
    const auto day = CurrentDayStorage();
    return day ? day->currentTaskId.Get() : 0;
}

// The current day must have a record, while the getter above copes without one and gives 0.
void GameTaskSubSystem::SetCurrentTaskId(int taskId)
{
    CurrentDayStorage()->currentTaskId = taskId;
}

Checked<const TableGlobal_Task> GameTaskSubSystem::GetTaskById(int taskId) const
{
    return Tasks::Find(taskId);
}

bool GameTaskSubSystem::isTaskDoing(int taskId) const
{
    const auto day = CurrentDayStorage();
    return day && (day->todoTaskIds.Contains(taskId) || day->doingTaskIds.Contains(taskId));
}

// Looks in both places, because a task stays in doneTaskIds from markFinishTask until
// saveFinishTask sets its flag.
bool GameTaskSubSystem::isTaskDone(int taskId) const
{
    const auto day = CurrentDayStorage();
    return day && (isTaskFinished(taskId) || day->doneTaskIds.Contains(taskId));
}

bool GameTaskSubSystem::isTaskFinished(int taskId) const
{
    const auto day = CurrentDayStorage();
    const auto task = day ? day->tasks.Find(taskId) : nullptr;
    return task && task->finished;
}

// An empty optional means that there is no day record, an empty list that the day has no task
// under way.
std::optional<std::vector<int>> GameTaskSubSystem::GetCurrentTasks() const
{
    const auto day = CurrentDayStorage();
    if (!day) {
        DebugUtil::LogError(kTablesMissing);
        return std::nullopt;
    }
    DebugUtil::LogError("doinglist={}", day->doingTaskIds.Count());
    DebugUtil::LogError("todolist={}", day->todoTaskIds.Count());
    DebugUtil::LogError("donelist={}", day->doneTaskIds.Count());
    return day->doingTaskIds.Items();
}

int GameTaskSubSystem::FinishTaskCount()
{
    const auto day = CurrentDayStorage();
    if (!day)
        return 0;
    int finished = 0;
    for (const auto& [id, task] : day->tasks)
        finished += task->finished ? 1 : 0;
    // The count is also written to the save, so this is more than a getter.
    day->finishCount = finished;
    return finished;
}

// Without a table row the saved record is counted less one, so 11 saved tasks give 10. With
// neither, the task rows of the day are counted, and the result never falls below 0.
int GameTaskSubSystem::taskCounts() const
{
    if (const auto row = CurrentDayTask())
        return row->taskCount;
    if (const auto day = CurrentDayStorage())
        return day->tasks.Count() - 1;
    const auto rows = std::ranges::count(Tasks::Rows(), CurrentDayId(), &TableGlobal_Task::Group_id);
    return std::max(static_cast<int>(rows) - 1, 0);
}

float GameTaskSubSystem::taskPregress()
{
    const int needed = taskCounts();
    // A day that needs no tasks gives 0 and so avoids a division by zero; 5 finished of 10 give
    // 0.5.
    return needed > 0 ? static_cast<float>(FinishTaskCount()) / static_cast<float>(needed) : 0;
}

// An unknown day counts as finished, as the tables hold no tasks to offer for it. Otherwise the
// day must be closed and its current task must be the last row of the whole task table, not just
// of the day.
bool GameTaskSubSystem::allTaskIsFinish() const
{
    if (IsDayUnknown())
        return true;
    const auto day = CurrentDayStorage();
    return day && day->finished && !Tasks::Rows().empty() && day->currentTaskId == Tasks::Rows().back().id;
}

void GameTaskSubSystem::checkNextTask(int taskId)
{
    // The tables may have arrived, or the save been replaced, since the last look.
    InitFromStorage();
    if (!CurrentDayStorage())
        return;
    if (taskId == kOnEnteringHome)
        OfferVeryFirstTask();
    else
        UnlockFollowUps(taskId);
}

void GameTaskSubSystem::OfferVeryFirstTask()
{
    const auto firstDay = Days::Find(FirstDayId);
    // Passes only while the current day is the one that holds the game's first task, so entering
    // home on later days offers nothing here.
    if (!firstDay || !CurrentDayStorage()->tasks.ContainsKey(firstDay->First_id))
        return;
    // The task has been offered before, so the count is refreshed without announcing it again.
    if (isTaskDoingOrDone(firstDay->First_id)) {
        EventBusManager::Fire(EventManagerType::GameTaskCountChange, firstDay->First_id);
        return;
    }
    OfferFirstTaskOfDay();
    Announce(firstDay->First_id);
}

// Goes straight into doingTaskIds, with no wait for AddTasks. The current day needs both a table
// row and a record.
void GameTaskSubSystem::OfferFirstTaskOfDay()
{
    const int first = CurrentDayTask()->First_id;
    SetCurrentTaskId(first);
    CurrentDayStorage()->doingTaskIds.Add(first);
}

void GameTaskSubSystem::UnlockFollowUps(int taskId)
{
    // 0 keeps the current task as it is.
    if (taskId != 0)
        SetCurrentTaskId(taskId);
    const auto task = SelectDoTask();
    if (!task)
        return;

    // The first follow-up decides for the whole list: with {12, 13}, both are queued if 12 is new,
    // neither if 12 is already doing or done, and only 12 is announced.
    const int next = FirstFollowUp(*task);
    if (next == 0) {
        DebugUtil::Log("任务id为0");
    } else if (!isTaskDoingOrDone(next)) {
        CurrentDayStorage()->todoTaskIds.AddRange(task->Rear_id);
        Announce(next);
    }
}

// The id must be in the task table, as the row is read without a check. A failure only shows the
// home screen and reports; no stars are taken and no list changes.
void GameTaskSubSystem::markFinishTask(int taskId, bool success)
{
    const TableGlobal_Task& task = *GetTaskById(taskId);
    if (!success) {
        ShowHomeScreen();
        DebugUtil::LogError("任务失败{}，或者没有完成 {}", taskId, task.Star);
        ReportTask(taskId, false);
        return;
    }

    MUserInfoManager::Instance().ConsumeCash(task.Star, AubrellPos::UseItemInLevel);
    DebugUtil::LogWarning("开启新任务{}", taskId);
    ReportTask(taskId, true);
    FinishTaskGuides(taskId);
    checkNextTask(taskId);
    // Joins the done list after its follow-ups are queued, and waits there for saveFinishTask.
    addFinishList(taskId);

    // A story may call this after the function has returned. `task` refers to the table's row and
    // not to a local copy, so it holds for as long as the table keeps its rows.
    const auto carryOn = [this, &task] {
        ShowHomeScreen();
        AutoShowGameTask(task);
    };
    // With a story, the home screen and the next task wait until the dialogue calls back; 0 means
    // no story.
    if (task.RearStory_id != 0)
        StorySubSystem::Instance().StartDialog(task.RearStory_id, carryOn);
    else
        carryOn();
}

void GameTaskSubSystem::AutoShowGameTask(const TableGlobal_Task& task)
{
    EventBusManager::Fire(EventManagerType::ShowUIDecorationMain, "UIDecorationMain_Task_appear");
    // The follow-up's id is captured by value, so the timer does not depend on the row.
    TimeSheduler::Schedule(kCountChangeDelay, [next = FirstFollowUp(task)] {
        EventBusManager::Fire(EventManagerType::GameTaskCountChange, next);
        TimeSheduler::Schedule(kNoticeLeaveDelay, [] {
            if (const auto notice = UIManager::Instance().GetOpenedWindow<GameTaskFloatNoticeController>())
                notice->HideNoti();
        });
    });
    if (task.Open_window == 1) {
        TimeSheduler::Schedule(kListReopenDelay, [] {
            // Read when the timer fires, so the list can still be held back during the delay.
            if (allowShowTaskPanel)
                PopWindowBuilder::Instance().Pop(PopName::GameTask);
        });
    }
}

void GameTaskSubSystem::addFinishList(int taskId)
{
    CurrentDayStorage()->doneTaskIds.Add(taskId);
}

// Sets the flag and takes the id off the waiting list; isTaskDone stays true throughout, as it
// accepts either.
void GameTaskSubSystem::saveFinishTask(int taskId)
{
    StorageDayTask& day = *CurrentDayStorage();
    if (const auto task = day.tasks.Find(taskId))
        task->finished = true;
    day.doneTaskIds.Remove(taskId);
}

void GameTaskSubSystem::AddTasks()
{
    const auto day = CurrentDayStorage();
    if (!day)
        return;
    for (const int taskId : day->todoTaskIds) {
        if (!day->doingTaskIds.Contains(taskId))
            day->doingTaskIds.Add(taskId);
    }
    day->todoTaskIds.Clear();
}

void GameTaskSubSystem::StartAnotherDayTask()
{
    const auto& rows = Tasks::Rows();
    // Searches from the end, so it finds the last row of the current day in table order, not the
    // one with the highest id.
    const auto closing = std::find_if(rows.rbegin(), rows.rend(),
                                      [&](const TableGlobal_Task& task) { return task.Group_id == CurrentDayId(); });
    if (closing != rows.rend())
        CurrentDayStorage()->doingTaskIds.Add(closing->id);
}

void GameTaskSubSystem::startNewDay()
{
    // Set before looking for a successor, so that the very last day is closed too and
    // allTaskIsFinish can become true.
    CurrentDayStorage()->finished = true;
    // Has to come before EnterDay, which changes the current day's id.
    BIGameEvent::LogEvent(bi::GameEventType::GameEventTaskDay, true, "", 0, {std::to_string(CurrentDayId())});

    const auto row = CurrentDayTask();
    const int next = row ? row->RearGroup_id : 0;
    if (next == 0 || next == kNoMoreDays || !Days::Find(next))
        return;
    EnterDay(next);
    OfferFirstTaskOfDay();
}

// Finds the first fin_submission task that lists taskId among its Type_value entries, or gives 0
// if none does.
int GameTaskSubSystem::getMainTaskId(int taskId) const
{
    const auto group = Tasks::FindIf([&](const TableGlobal_Task& task) {
        return TypeOfTask(task) == TaskType::fin_submission && std::ranges::count(task.Type_value, taskId) > 0;
    });
    return group ? group->id : 0;
}

// Holds for the current room and those with higher ids: with room 3 current, 3 and 4 pass and 2
// does not.
bool GameTaskSubSystem::isCurrentRoomTask(int roomId) const
{
    return roomId >= LevelManager::Instance().GetCurrentRoomId();
}

void GameTaskSubSystem::resetTask(int taskId)
{
    // A day begun afresh here has no current task of its own until one is chosen.
    if (taskId == 0) {
        Home().dayTasks.Clear();
        // EnterDay runs before the argument is worked out, so CurrentDayTask already gives the
        // first day's row.
        EnterDay(Days::Rows().at(0).id).doingTaskIds.Add(CurrentDayTask()->First_id);
        return;
    }

    const int dayId = GetTaskById(taskId)->Group_id;
    if (const auto current = CurrentDayStorage())
        current->currentTaskId = taskId;
    // Compared before EnterDay changes the current day. The records are dropped only for another
    // day; within the same day the record and its current task stay.
    const bool anotherDay = dayId != CurrentDayId();
    if (anotherDay)
        Home().dayTasks.Clear();
    StorageDayTask& day = EnterDay(dayId);
    for (const auto& [id, task] : day.tasks) {
        // Within the same day, resetting to task 5 reopens 5 and later ids and leaves 3 and 4 as
        // they were. On another day the record is new, so 3 and 4 are marked as finished.
        if (anotherDay || id >= taskId)
            task->finished = id < taskId;
    }
    day.todoTaskIds.Clear();
    day.doingTaskIds.Clear();
    day.doingTaskIds.Add(taskId);
}

void GameTaskSubSystem::resetTaskByDay(int day)
{
    // `day` is a row's index from 0, and the reset goes to the day after that row: 0 leads to the
    // successor of the first row. An index out of range or a successor that is not in the table
    // changes nothing.
    if (day < 0 || day >= std::ssize(Days::Rows()) || !Days::Find(Days::Rows()[day].RearGroup_id))
        return;
    Home().dayTasks.Clear();
    EnterDay(Days::Rows()[day].RearGroup_id);
    OfferFirstTaskOfDay();
    ResetRoom(SelectDoTask()->Room_id);
}

// Besides making this room the current one and removing its saved entry, it clears the whole saved
// node list, not just this room's part.
void GameTaskSubSystem::ResetRoom(int roomId)
{
    LevelManager::Instance().GetRoomLevel(roomId).Reset();
    Main::Game().ChangeState(StateLoginMain::Instance());
    Home().currentRoom = roomId;
    Home().rooms.Remove(roomId);
    Home().nodes.Clear();
}

void GameTaskSubSystem::FinishRoom(int roomId)
{
    LevelManager& levels = LevelManager::Instance();
    RoomLevel& room = levels.GetRoomLevel(roomId);
    // The room is opened first, then each of its nodes is finished with the default style.
    room.Open();
    for (const auto& node : room.GetAllNodeItems())
        levels.FinishRoomNode(roomId, node->id, RoomLevel::NodeDefaultItemIndex);
}

} // namespace lorimel
