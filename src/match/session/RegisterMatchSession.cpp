/*
 * Registers the classes of a match session with the class registry: the assistants, the tap rule,
 * the refill generator, the goals, their counters and the bonuses. It has to run before any of
 * them is looked up there.
 */
#include "match/session/RegisterMatchSession.h"

#include "engine/reflect/ClassRegistry.h"
#include "match/board/content/IChip.h"
#include "match/board/outline/SlotRenderer.h"
#include "match/pieces/effects/CollectionEffect.h"
#include "match/session/ControlAssistant.h"
#include "match/session/SessionAssistant.h"
#include "match/session/bonus/AirstrikeBonus.h"
#include "match/session/bonus/BombsBonus.h"
#include "match/session/goals/CollectionGoal.h"
#include "match/session/goals/ColorCollectionGoal.h"
#include "match/session/goals/IngredientsGoal.h"
#include "match/session/goals/TargetCounter.h"
#include "match/session/refill/SlotGenerator.h"
#include "match/session/tap/MatchClickRule.h"

namespace lorimel {

void RegisterMatchSession()
{
    RegisterClasses<SessionAssistant, ControlAssistant, MatchClickRule, SlotGenerator>();
    // BigIngredientsGoal has no header of its own among the includes, and neither has
    // TargetCounterIngredient below; both are declared through the others.
    RegisterClasses<CollectionGoal, ColorCollectionGoal, IngredientsGoal, BigIngredientsGoal>();
    RegisterClasses<TargetCounter, TargetCounterIngredient>();
    RegisterClasses<BombsBonus, AirstrikeBonus>();
}

} // namespace lorimel
