/*
 * Shows the layers left and plays a burst on the cell at each change: the cut while some remain,
 * the last burst at zero.
 */
#include "match/pieces/obstacles/falling/Watermelon.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kCut = MatchCue::Named("Watermelon.Cut");
constexpr MatchCue kBursts = MatchCue::Named("Watermelon.Bursts");
constexpr float kBurstSeconds = 1.5f;

} // namespace

void Watermelon::OnChangeLayer(int layer)
{
    ShowLayer(layer);
    ShowBurst(layer > 0 ? kCut : kBursts, slot, kBurstSeconds);
}

} // namespace lorimel
