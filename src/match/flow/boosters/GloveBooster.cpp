/*
 * Punches a single cell, with an effect that flies there from the bar. The effect takes 0.53
 * seconds to arrive and the strike comes at 1.1 seconds, so the glove is over the cell before it
 * lands. The board shakes along with the strike, and the cell stays claimed until the routine
 * ends.
 */
#include "match/flow/boosters/GloveBooster.h"

#include "analytics/BIMatchLevel.h"
#include "engine/animation/tween/Tweens.h"
#include "gamedata/family/MatchCue.h"
#include "match/board/Slot.h"
#include "match/flow/hud/BoosterItem.h"
#include "match/flow/hud/LevelStart.h"
#include "match/flow/hud/MatchRightController.h"
#include "match/pieces/chips/IngredientChip.h"

namespace lorimel {

namespace {

constexpr MatchCue kGlove = MatchCue::Named("GloveBooster.Glove");
constexpr float kFlightSeconds = 0.53f;
constexpr Seconds kUntilPunch{1.1};
constexpr Seconds kAfterPunch{0.5};
constexpr float kEffectSeconds = 2.3f;

void Shake(const Handle<SceneObject>& board)
{
    // The last jolt is the origin, which puts the board back. Four jolts of 0.05 seconds take 0.2
    // in all, well within the pause after the punch.
    constexpr Vec3 kJolts[] = {{0.077f, -0.17f, 0}, {0.197f, 0.15f, 0}, {0.22f, 0.075f, 0}, {0, 0, 0}};
    constexpr float kJoltSeconds = 0.05f;

    // Places in the world: the board stands at the origin, and comes back to it.
    const Sequence shake;
    for (const Vec3& jolt : kJolts)
        shake.Then(Tweens::Move(board, jolt, kJoltSeconds));
}

} // namespace

bool GloveBooster::IsTarget(const Slot& slot) const
{
    const Handle<ISlotContent> top = slot.GetCurrentContent();
    // An empty cell has no content on top, so the null test must come first.
    return top && top->Destroyable() && !top->Bomb() && !top.Is<IngredientChip>();
}

Routine GloveBooster::Act()
{
    ++BIMatchLevel::Info.boostHammer;
    const SlotClaim claim{slot_};

    const LevelStart& screen = *LevelStart::main;
    // The icon belongs to the menu canvas, so its position is converted to the matching point
    // among the board's effects.
    const Vec3 origin = screen.EffectPointOf(*screen.levelBottom->boosterItems.at(0)->Owner().Require("BoosterIcon"));
    Tweens::Move(ShowEffectAt(kGlove, origin, kEffectSeconds), slot_->Owner().Position(), kFlightSeconds)
        .Eased(Ease::OutBack);
    kGlove.PlaySound();
    co_yield kUntilPunch;

    Strike(slot_);
    Shake(slot_->Owner().Parent());
    co_yield kAfterPunch;
}

} // namespace lorimel
