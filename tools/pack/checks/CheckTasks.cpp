/*
 * Checks the days and tasks of the home game, from the links between them to the icon of each
 * task. CheckTasks sends each day to CheckDay, which gathers the day's rows, walks from its first
 * task with Reach and compares what was reached with what belongs to the day. After that it goes
 * through all tasks once more, for their references, types and pictures. The meaning of Type_value
 * depends on the type: a list of steps for one, a node in first place for others.
 */
#include "engine/assets/PictureFormats.h"
#include "home/tasks/TaskType.h"
#include "pack/checks/Checks.h"
#include "pack/checks/RowsById.h"

#include <algorithm>
#include <regex>
#include <set>

namespace lorimel::pack {

namespace {

constexpr int kNoMoreDays = 9999;

std::vector<int> Ids(const TableRow& row, const char* column)
{
    return row.fields.value(column, std::vector<int>{});
}

TaskType TypeOf(const TableRow& task)
{
    // The cast takes whatever number the table holds; CheckTasks reports those outside the range.
    return TaskType{task.fields.value("Type", 0)};
}

bool WorksOnNode(TaskType type)
{
    using enum TaskType;
    return type == unlock_node || type == specal_node || type == tear_down || type == only_one || type == lit_on;
}

bool PlacesItem(TaskType type)
{
    using enum TaskType;
    return type == unlock_node || type == specal_node || type == only_one;
}

/// A task that puts an item in place shows one of the items that its node holds, or a part of one.
bool ShowsItemOf(const TableRow& node, std::string_view picture)
{
    constexpr std::string_view kPrefix = "task_";
    if (!picture.starts_with(kPrefix))
        return false;
    picture.remove_prefix(kPrefix.size());
    const auto items = node.fields.value("Nod_Item_Res3D", std::vector<std::string>{});
    // The picture may go on after the item's name: for the item "sofa", both "task_sofa" and
    // "task_sofa_2" pass.
    return std::ranges::any_of(items, [&](const std::string& item) { return picture.starts_with(item); });
}

/// The task, with its steps and all that follows from it.
void Reach(const RowsById& tasks, int id, std::set<int>& reached)
{
    const TableRow* task = tasks.Find(id);
    // The set is also the guard against rings: an id that is already in it ends the recursion. An
    // id without a row is not added.
    if (!task || !reached.insert(id).second)
        return;
    for (const int next : Ids(*task, "Rear_id"))
        Reach(tasks, next, reached);
    // The steps of such a task stand in its Type_value and not in Rear_id, so without this they
    // would count as unreached.
    if (TypeOf(*task) == TaskType::fin_submission) {
        for (const int step : Ids(*task, "Type_value"))
            Reach(tasks, step, reached);
    }
}

void CheckDay(Content& content, const RowsById& tasks, const TableRow& day)
{
    // Pairs such as "101,5;102,1". An empty reward does not match.
    static const std::regex reward{R"(\d+,\d+(;\d+,\d+)*)"};
    if (!std::regex_match(day.fields.value("Reward", ""), reward))
        content.problems.Report(day.source, "Reward", "expected goods,count;goods,count");

    // Pointers into the table, in the order of its rows, so back() is the day's last row. The
    // table must not grow while they are in use.
    std::vector<const TableRow*> own;
    for (const TableRow& task : content.tables["global_task"]) {
        if (task.fields.value("Group_id", 0) == day.fields.value("id", 0))
            own.push_back(&task);
    }
    // A taskCount of 4 asks for five rows, the closing one included. The test for empty is needed
    // by itself, as a taskCount of -1 would agree with no rows and back() would then have nothing
    // to give.
    if (own.empty() || std::ssize(own) != day.fields.value("taskCount", 0) + 1) {
        content.problems.Report(day.source, "taskCount", "must be the number of the day's tasks, less the closing one");
        return;
    }
    if (TypeOf(*own.back()) != TaskType::new_day)
        content.problems.Report(own.back()->source, "Type", "a day's last task must be of type 6");
    // With the closing task gone from the list, a walk that arrives at it leaves its id among the
    // strays below.
    own.pop_back();

    std::set<int> reached;
    Reach(tasks, day.fields.value("First_id", 0), reached);
    for (const TableRow* task : own) {
        const int id = task->fields.value("id", 0);
        // Erasing tells two things at once. If the day owns 1, 2 and 3 and the walk reached 1, 2
        // and 9, then 3 is reported because nothing was erased, and 9 is what remains for the next
        // loop.
        if (reached.erase(id) == 0)
            content.problems.Report(task->source, "id", fmt::format("no task of its day leads to {}", id));
    }
    for (const int stray : reached)
        content.problems.Report(day.source, "First_id", fmt::format("leads to {}, no regular task of this day", stray));
}

} // namespace

void CheckTasks(Content& content)
{
    const RowsById tasks{content, "global_task"};
    const RowsById days{content, "global_task_day"};
    const RowsById story{content, "story"};
    const RowsById rooms{content, "room"};
    const RowsById nodes{content, "room_node"};
    days.Require({1001});
    tasks.Require({100101, 100104});

    for (const TableRow& day : content.tables["global_task_day"]) {
        // The last day holds this number in place of a following day, so it is not looked up.
        if (day.fields.value("RearGroup_id", 0) != kNoMoreDays)
            days.Expect(day, "RearGroup_id");
        CheckDay(content, tasks, day);
    }

    for (const TableRow& task : content.tables["global_task"]) {
        days.Expect(task, "Group_id");
        rooms.Expect(task, "Room_id");
        story.Expect(task, "FrontStory_id");
        story.Expect(task, "RearStory_id");
        for (const int next : Ids(task, "Rear_id"))
            tasks.Expect(next, task, "Rear_id");

        const TaskType type = TypeOf(task);
        const std::vector<int> values = Ids(task, "Type_value");
        // Relies on unlock_node and lit_on being the lowest and the highest value of TaskType.
        if (type < TaskType::unlock_node || type > TaskType::lit_on)
            content.problems.Report(task.source, "Type", "must be from 1 to 12");
        // Looked up for all types, but used only for those that work on a node or place an item.
        const TableRow* node = values.empty() ? nullptr : nodes.Find(values.front());
        if (WorksOnNode(type) && !node)
            content.problems.Report(task.source, "Type_value", "must begin with a row of room_node");

        const std::string picture = task.fields.value("PicRes", "");
        // Without a node there are no items to compare with, and the missing node has been
        // reported above.
        if (PlacesItem(type) && node && !ShowsItemOf(*node, picture))
            content.problems.Report(
                task.source, "PicRes",
                fmt::format("{} is none of the items that task {} puts in place", picture, task.fields.value("id", 0)));
        // The room's own folder or the common one is enough. Room 3 with "task_sofa" gives
        // "TaskIcon/3/3/task_sofa".
        if (!content.Has(kSpriteKind, fmt::format("TaskIcon/{0}/{0}/{1}", task.fields.value("Room_id", 0), picture)) &&
            !content.Has(kSpriteKind, "TaskIcon/common/common/" + picture))
            content.problems.Report(task.source, "PicRes", "there is no task icon " + picture);
    }
}

} // namespace lorimel::pack
