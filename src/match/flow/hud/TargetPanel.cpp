/*
 * Creates goal counters and hangs them under a container. LiveCounters ties them to the running
 * session's goals, while the preview emits counters without subscribing them. Fill then replaces
 * whatever the container held before. LiveCounters needs a current session; the preview needs one
 * only for PreviewType::Current.
 */
#include "match/flow/hud/TargetPanel.h"

#include "match/board/level/LevelDesign.h"
#include "match/board/scene/Content.h"
#include "match/session/SessionInfo.h"
#include "match/session/goals/TargetCounter.h"

namespace lorimel {

ILevelGoal::Counters TargetPanel::LiveCounters(bool isTarget)
{
    ILevelGoal::Counters counters;
    for (const Handle<ILevelGoal>& goal : SessionInfo::current->goals) {
        for (const Handle<TargetCounter>& counter : goal->GetCurrentCounters(isTarget)) {
            goal->SubsribeToUpdate(counter);
            counters.push_back(counter);
        }
        // Comes after the goal's counters have subscribed, so that they are brought up to date
        // without waiting for the next change.
        goal->ForceUpdateCounters();
    }
    return counters;
}

void TargetPanel::Fill(const Handle<SceneObject>& container, const ILevelGoal::Counters& counters)
{
    // Old children go first; counters attached before this loop would be destroyed with them.
    for (const Handle<SceneObject>& child : container->Children())
        Destroy(child);
    for (const Handle<TargetCounter>& counter : counters) {
        counter->Owner().SetParent(container, Keep::LocalPose);
        counter->Owner().ResetLocalPose();
    }
}

ILevelGoal::Counters TargetPanelPreview::EmitCounters()
{
    const LevelDesign& design = LevelDesign::Selected();
    ILevelGoal::Counters counters;
    const auto add = [&](const Handle<ILevelGoal>& goal, const LevelGoalInfo& info) {
        std::ranges::copy(goal->GetPreviewCounters(design, info, type_), std::back_inserter(counters));
    };

    // Takes the session's own goal objects, each with its goalInfo.
    if (type_ == PreviewType::Current) {
        for (const Handle<ILevelGoal>& goal : SessionInfo::current->goals)
            add(goal, goal->goalInfo);
        return counters;
    }
    for (const LevelGoalInfo& info : design.goals) {
        // A goal whose template is not found is left out, and the rest still appear.
        if (const auto goal = Content::GetTemplate<ILevelGoal>(info.templateName, ContentType::Goal))
            add(goal, info);
    }
    return counters;
}

} // namespace lorimel
