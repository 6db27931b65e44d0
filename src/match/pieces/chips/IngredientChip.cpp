/*
 * Brings an ingredient to its collector and lets it be hit only there. Landing and coming to rest
 * both try a hit, which counts for nothing unless the piece is on a collector. The forecast of a
 * collection follows the falling routes of the cells instead, and moves nothing.
 */
#include "match/pieces/chips/IngredientChip.h"

#include "gamedata/family/MatchCue.h"
#include "match/board/Slot.h"
#include "match/board/content/ContentAnimator.h"
#include "match/board/kit/Chance.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/chips/IngredientHolder.h"

namespace lorimel {
namespace {

constexpr MatchCue kCollected = MatchCue::Named("IngredientChip.Collected");

// Another ingredient doesn't block the way, since it may be collected first; any other chip or a
// cage does.
bool LetsIngredientsPass(const Handle<Slot>& cell)
{
    return cell && !cell->Cage() && (cell->IsEmpty() || cell->Chip().Is<IngredientChip>());
}

} // namespace

bool IngredientChip::IsTagVisible(const SlotSettings& slot)
{
    const Checked<const SlotContent> generator = slot.GetSlotContent("Generator");
    return generator && (*generator)["condition_Ingredient"].Bool();
}

int IngredientChip::Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor)
{
    // A result of 0 means that the hit did nothing, so blasts and matches elsewhere leave the
    // piece whole.
    return ancestor || IsOnCollector() ? FramedChip::Hit(reason, from) : 0;
}

void IngredientChip::OnLand(float speed)
{
    FramedChip::OnLand(speed);
    OnRest();
}

void IngredientChip::OnRest()
{
    if (slot && !slot->Cage())
        Hit(HitReason::Reaction);
}

Routine IngredientChip::Destroying()
{
    GuardDestroying([] { kCollected.PlaySound(); });
    if (animator)
        co_yield animator->PlayAndWait("Destroying");
}

bool IngredientChip::willBeCollected() const
{
    return slot && !slot->Cage() && IsCollector(NextSlot(slot));
}

bool IngredientChip::IsCollector(const Handle<Slot>& cell)
{
    return cell && cell->GetModifier<IngredientHolder>();
}

// The start cell isn't tested itself, and comes back unchanged when no route leads on. Where
// routes fork, one is drawn at random, so two calls for the same cell can differ.
Handle<Slot> IngredientChip::NextSlot(Handle<Slot> cell)
{
    // Counted, because cells whose gravity is turned can lead round in a circle.
    for (std::size_t steps = 0; cell && steps < Slot::all.size(); ++steps) {
        std::vector<Handle<Slot>> candidates;
        for (const Slot::FallingRoute& route : cell->falling) {
            if (LetsIngredientsPass(route.target))
                candidates.push_back(route.target);
        }
        if (candidates.empty())
            break;
        cell = GetRandom(candidates);
    }
    return cell;
}

} // namespace lorimel
