/*
 * Counts ingredients when the board reports them destroyed, and sends the goal's icon to the
 * counter for each. The big and small variants share the tallies, reports and cell rating, and
 * differ in which pieces their handler accepts and how the icon is named. What remains is derived
 * from the two tallies, so it needs no upkeep of its own.
 */
#include "match/session/goals/IngredientsGoal.h"

#include "match/board/Project.h"
#include "match/board/Slot.h"
#include "match/flow/LevelHelper.h"
#include "match/pieces/chips/BigIngredientChip.h"
#include "match/session/SessionInfo.h"
#include "match/session/goals/GoalIcon.h"

namespace lorimel {

void IngredientsGoal::SetInfo(const LevelGoalInfo& info, const SessionInfo& session)
{
    ILevelGoal::SetInfo(info, session);
    totalCount_ = info[targetCount_parameter].Int();
    collectCount_ = 0;
    // The handler is virtual, so this one subscription also reaches the override in
    // BigIngredientsGoal.
    Project::onSlotContentDestroyed.Add(this, &IngredientsGoal::OnContentDestroyed);
}

void IngredientsGoal::ShowValue(TargetCounter& counter)
{
    ShowRemaining(counter, RemainingCount());
}

std::string IngredientsGoal::GetInfo() const
{
    return fmt::format("{{{}:{}}}", goalInfo.goalId, RemainingCount());
}

std::string IngredientsGoal::GetProgressInfo(int move)
{
    return ProgressText(collectCount_, move);
}

std::string IngredientsGoal::GetUnfinishedCount() const
{
    // With 2 asked for and 3 collected the remainder is -1, which is reported here as 0.
    return std::to_string(std::max(RemainingCount(), 0));
}

bool IngredientsGoal::Wants(const Slot& slot) const
{
    // A cell helps when an ingredient lies higher in its column. For a cell at height 3, one at
    // height 6 counts, but one at 3 or below does not. Gaps in the column are passed over.
    for (int y = slot.Y() + 1; y <= SessionInfo::current->ActiveArea().Up(); ++y) {
        const Handle<Slot> above = Slot::HasSlot(slot.X(), y);
        if (above && above->Chip().Is<IngredientChip>())
            return true;
    }
    return false;
}

void IngredientsGoal::OnContentDestroyed(const Handle<ISlotContent>& content)
{
    // Big ingredients are left to the other goal, even where they pass as ingredient chips.
    if (!content.Is<IngredientChip>() || content.Is<BigIngredientChip>())
        return;
    LevelHelper::Instance().checkInvialeMove();
    Collect(*content);
}

void IngredientsGoal::Collect(const ISlotContent& ingredient, bool iconByNameAlone)
{
    // Counted before the icon is sent, since FlyIcon refreshes the counters at once when nothing
    // can fly.
    ++collectCount_;
    FlyIcon(ingredient.Owner().Position(), GoalIconNameOf(goalInfo.goalId), iconByNameAlone);
}

void BigIngredientsGoal::OnContentDestroyed(const Handle<ISlotContent>& content)
{
    if (content.Is<BigIngredientChip>())
        Collect(*content, true);
}

} // namespace lorimel
