/*
 * Gathers the controls that a tap would reach and ranks them by a table of paths, whose order
 * decides between tasks, levels and closing a window. Some rows also depend on the state of the
 * tasks, which is read afresh at each ranking.
 */
#include "drive/Choices.h"

#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "home/tasks/GameTaskSubSystem.h"

namespace lorimel::drive {
namespace {

// Every listed task must be done or within the stars held. With 2 stars and tasks that cost 1 and
// 3 the answer is no, so levels come first. No list at all is also a no, while an empty one passes
// as long as tasks remain.
bool HasTaskToDo()
{
    const GameTaskSubSystem& tasks = GameTaskSubSystem::Instance();
    const auto isPaidFor = [&](int id) {
        return tasks.isTaskDone(id) || tasks.GetTaskById(id)->Star <= MUserInfoManager::Instance().GetStars();
    };
    const std::optional<std::vector<int>> listed = tasks.GetCurrentTasks();
    return !tasks.allTaskIsFinish() && listed && std::ranges::all_of(*listed, isPaidFor);
}

bool HasNoTaskToDo()
{
    return !HasTaskToDo();
}

/// A guide may leave nothing else within reach.
bool IsDrawnToTasks()
{
    return HasTaskToDo() || !FindObjects("UIGuidePortrait").empty();
}

struct Preference {
    std::string_view path;
    /// Always, when null.
    bool (*applies)() = nullptr;
};

/// The best first. A control goes by the first row that names it.
const Preference kPreferences[] = {
    {"PrivacyDialog/**/AgreeButton"},
    {"UILogin/BtnPlaygame"},
    {"UIStory/**/SkipButton"},
    {"UIStory/**/MaskButton"},
    {"ConfirmSelectButton"},
    {"FurnitureItem1"},
    {"GameTask/**/DoButton", HasTaskToDo},
    {"GameTask/**/CloseButton", HasNoTaskToDo},
    {"GameTaskLackOfResourcesNotice/**/GreenImage"},
    {"PlayButton/**"},
    {"ContinueButton/**"},
    {"UIDecorationMain/**/BtnRoomList", IsDrawnToTasks},
    {"UIDecorationMain/**/BtnNextGoToLevel"},
    {"CloseButton/**"},
    {"ColseButton"},
    {"BtnClose"},
    {"Btnclose"},
    {"OkBtn/**"},
    {"GameWatchAdsNoticePanel/**/QuitButton/**"},
    {"UIGuidePortrait/**"},
};

} // namespace

std::vector<Choice> ChoicesOnScreen()
{
    std::vector<Choice> choices;
    ForEachObject(Search::Active, [&](SceneObject& object) {
        if (!IsControl(object))
            return;
        if (const Aim aim = AimAt(object); aim.objection.empty())
            choices.push_back({&object, aim.point});
    });
    return choices;
}

// The result points into `choices`, so it lasts no longer than that vector.
const Choice* FirstPreferred(const std::vector<Choice>& choices)
{
    const Choice* best = nullptr;
    const Preference* bestRow = std::end(kPreferences);
    for (const Choice& choice : choices) {
        // The search stops short of the best row so far, so a later choice wins by a better row
        // and the earlier one keeps a tie.
        const Preference* row = std::find_if(std::begin(kPreferences), bestRow,
                                             [&](const Preference& one) { return HasPath(*choice.control, one.path); });
        // A control whose row does not apply is passed over, not tried on later rows. Otherwise
        // the general CloseButton row could close the task panel while a task waits.
        if (row != bestRow && (!row->applies || row->applies())) {
            best = &choice;
            bestRow = row;
        }
    }
    return best;
}

} // namespace lorimel::drive
