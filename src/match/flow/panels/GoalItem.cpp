/*
 * Fills a row with goal items, either from a level's design or from the counters of the running
 * level. Both ways build each item from an icon and a number, and space the row once all are in.
 */
#include "match/flow/panels/GoalItem.h"

#include "engine/core/Strings.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayout.h"
#include "match/board/level/LevelDesign.h"
#include "match/flow/hud/TargetPanel.h"
#include "match/flow/panels/CommonItem.h"
#include "match/session/goals/GoalIcon.h"
#include "match/session/goals/TargetCounter.h"

namespace lorimel {

namespace {

constexpr int kChipColourGoal = 21;

void Place(const Handle<SceneObject>& row, const AssetRef<Sprite>& icon, int count)
{
    PlaceCommonItem("GoalItem", row)->GetOrAddComponent<GoalItem>()->SetData(icon, count);
}

// A chip colour goal takes its icon from the colour's name in lower case; other goals take it from
// their id and ignore the colour.
void PlaceTarget(const Handle<SceneObject>& row, const LevelGoalInfo& goal, ItemColor color, int count)
{
    if (goal.goalId == kChipColourGoal)
        Place(row, LoadGoalIcon(ToLower(EnumName(color))), count);
    else
        Place(row, LoadGoalIcon(GoalIconNameOf(goal.goalId)), count);
}

/// The fewer there are, the further apart they stand.
void SpaceOut(const SceneObject& row)
{
    // Two items stand 30 apart, three 20, and any other number 0. All children count, including
    // ones placed earlier.
    const int items = row.ChildCount();
    row.GetComponent<LinearLayout>()->SetSpacing(items == 2 ? 30 : items == 3 ? 20 : 0);
}

} // namespace

void GoalItem::PlaceGoalsOf(const LevelDesign& design, const Handle<SceneObject>& row)
{
    for (const LevelGoalInfo& goal : design.goals) {
        const int colors = goal["targetColorCount"].Int();
        // A colour goal that names no colour has nothing to count.
        if (colors < 1)
            PlaceTarget(row, goal, ItemColor::Unknown, goal.goalId == kChipColourGoal ? -1 : goal["count"].Int());
        // One item per colour: a targetColorCount of 2 reads count_0 and count_1, each holding its
        // own colour and number.
        for (int i = 0; i < colors; ++i) {
            const LevelParameter& target = goal[fmt::format("count_{}", i)];
            PlaceTarget(row, goal, target.ItemColor, target.Int());
        }
    }
    SpaceOut(*row);
}

void GoalItem::PlaceRemainingGoals(const Handle<SceneObject>& row)
{
    // The counter's sprite and value are read before it is destroyed. A completed counter shows 0,
    // whatever its value.
    for (const Handle<TargetCounter>& counter : TargetPanel::LiveCounters(false)) {
        Place(row, counter->nodeTarget->GetComponent<Image>()->GetSprite(),
              counter->IsComplete() ? 0 : counter->Value());
        Destroy(counter->OwnerHandle());
    }
    SpaceOut(*row);
}

void GoalItem::SetData(const AssetRef<Sprite>& icon, int count)
{
    SetSprite("TargetImage", icon);
    // A missing icon hides the image, while the number is still written.
    SetVisible("TargetImage", icon != nullptr);
    SetText("TargetText", std::to_string(count));
}

} // namespace lorimel
