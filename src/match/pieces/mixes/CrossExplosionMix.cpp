/*
 * Sweeps lines out from the centre in waves 0.06 s apart, under a forced claim on the active
 * cells. One line pattern both aims the effect and drives the hits, so the two must be changed
 * together.
 */
#include "match/pieces/mixes/CrossExplosionMix.h"

#include "gamedata/family/MatchCue.h"
#include "match/board/Slot.h"
#include "match/pieces/effects/LineExplosionEffect.h"

namespace lorimel {
namespace {

constexpr MatchCue kRocketCross = MatchCue::Named("CrossExplosionMix.RocketCross");
constexpr float kWaveSeconds = 0.06f;
constexpr float kSettleSeconds = 0.2f;

} // namespace

void CrossExplosionMix::mixSound()
{
    kRocketCross.PlaySound();
}

void CrossExplosionMix::OnCreateDestroyingEffect(const Handle<IEffect>& effect)
{
    lines_.Aim(effect);
    // The colour is that of the first bomb, and stays Unknown if it has none.
    if (effect.Is<LineExplosionEffect>())
        effect->Repaint(color_);
}

Routine CrossExplosionMix::Destroying()
{
    SlotClaim board{Slot::ActiveSlots(), SlotClaim::Strength::Force};
    for (LineSweep sweep{lines_, position_, 0}; !sweep.HasEnded();) {
        sweep.HitNextWave(this);
        co_yield Seconds{kWaveSeconds};
    }
    co_yield Seconds{kLingerSeconds};
    // The cells are let go before the last 0.2 s, but the gravity lock in IChipMix::Process lasts
    // until this routine ends.
    board.Release();
    co_yield Seconds{kSettleSeconds};
}

} // namespace lorimel
