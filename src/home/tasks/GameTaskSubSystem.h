#pragma once

#include "engine/core/Checked.h"
#include "framework/application/GlobalSystem.h"
#include "gamedata/tables/StoryTables.h"
#include "home/tasks/TaskType.h"

#include <optional>
#include <vector>

namespace lorimel {

struct StorageDayTask;

/// The player's way through the days' tasks. A day is a numbered group of tasks; no clock is involved.
///
/// A task goes from to-do (unlocked) to doing (the list has shown it), to done (performed), to finished (the list has
/// shown that). Nothing of the save is kept here, so a save that replaces the local one takes over at once.
class GameTaskSubSystem final : public GlobalSystem<GameTaskSubSystem>, public IInitable {
public:
    static constexpr int FirstDayId = 1001;
    static constexpr int FirstTaskId = 100101;
    static constexpr int SecondTaskId = 100104;

    /// For checkNextTask: the player has entered a room.
    static constexpr int kOnEnteringHome = -1;

    /// Whether the task list may open by itself after a task. A game starts with it allowed.
    static inline bool allowShowTaskPanel = true;

    /// The task list's flags belong to one game, and go with it.
    ~GameTaskSubSystem() override;

    void Init() override { InitFromStorage(); }
    void Release() override {}

    /// Makes sure that there is a current day, with its record. Does nothing while the tables are missing.
    void InitFromStorage();

    int CurrentDayId() const;
    Checked<const TableGlobal_Task_Day> CurrentDayTask() const;
    Checked<StorageDayTask> CurrentDayStorage() const;
    /// Whether the save is on a day that the tables do not have, as a save from a later version may be. Such a day
    /// offers nothing here, and counts as the end of the tasks.
    bool IsDayUnknown() const;
    /// The number of the current day, as the player knows it.
    int DayNumber() const;

    /// The task that was selected last.
    int CurrentTaskId() const;
    void SetCurrentTaskId(int taskId);
    Checked<const TableGlobal_Task> SelectDoTask() const { return GetTaskById(CurrentTaskId()); }
    Checked<const TableGlobal_Task> GetTaskById(int taskId) const;

    bool isTaskDoing(int taskId) const;
    bool isTaskDone(int taskId) const;
    bool isTaskDoingOrDone(int taskId) const { return isTaskDoing(taskId) || isTaskDone(taskId); }
    bool isTaskFinished(int taskId) const;

    /// What the task list shows; empty without a day.
    std::optional<std::vector<int>> GetCurrentTasks() const;

    /// The closing task is among the finished ones, but not among those that the day needs.
    int FinishTaskCount();
    int taskCounts() const;
    float taskPregress();
    bool isDayFinish() { return taskPregress() >= 1; }
    /// The last task of all is done, or the save is past the tables' last day.
    bool allTaskIsFinish() const;

    /// Unlocks and announces what follows a task. On entering home, offers the very first task.
    void checkNextTask(int taskId);

    /// The room has performed a task's step. Success costs the stars and leads on; failure changes nothing.
    void markFinishTask(int taskId, bool success);

    /// Brings the home screen back after a task, and perhaps the task list.
    void AutoShowGameTask(const TableGlobal_Task& task);

    void addFinishList(int taskId);
    void saveFinishTask(int taskId);

    /// Moves the to-do tasks on to doing.
    void AddTasks();

    /// Offers the day's closing task.
    void StartAnotherDayTask();

    /// Ends the current day and starts the next, if there is one.
    void startNewDay();

    /// The group that has this task as a step, or 0.
    int getMainTaskId(int taskId) const;
    bool isCurrentRoomTask(int roomId) const;

    /// For developers. Task 0 is the very beginning; `day` is the index of the row whose successor starts.
    void resetTask(int taskId);
    void resetTaskByDay(int day);
    void ResetRoom(int roomId);
    static void FinishRoom(int roomId);

private:
    /// Makes the day current, with a new record unless it has one.
    StorageDayTask& EnterDay(int dayId);
    void OfferFirstTaskOfDay();
    void OfferVeryFirstTask();
    void UnlockFollowUps(int taskId);
};

inline TaskType TypeOfTask(const TableGlobal_Task& task)
{
    return TaskType{task.Type};
}

} // namespace lorimel
