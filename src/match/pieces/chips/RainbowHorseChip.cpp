/*
 * Frees the horse with a clip and a burst, and doesn't wait for either to end.
 */
#include "match/pieces/chips/RainbowHorseChip.h"

#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {
namespace {

constexpr MatchCue kSetFree = MatchCue::Named("RainbowHorseChip.SetFree");
constexpr float kSetFreeSeconds = 1.5f;

} // namespace

Routine RainbowHorseChip::Destroying()
{
    GuardDestroying([this] {
        PlayClip("LayerDown");
        // The burst plays the cue's sound too, so no separate call is needed.
        ShowBurst(kSetFree, slot, kSetFreeSeconds);
    });
    co_return;
}

} // namespace lorimel
