/*
 * When destroyed, plays its clip and a burst at its cell, and the routine ends at once without
 * waiting for either.
 */
#include "match/pieces/obstacles/boxes/IronBox.h"

#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kBreaks = MatchCue::Named("IronBox.Breaks");
constexpr float kBurstSeconds = 1.5f;

} // namespace

Routine IronBox::Destroying()
{
    GuardDestroying([this] {
        PlayClip("LayerDown");
        ShowBurst(kBreaks, slot, kBurstSeconds);
    });
    co_return;
}

} // namespace lorimel
