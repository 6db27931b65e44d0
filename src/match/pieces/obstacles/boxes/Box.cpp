/*
 * Adds a burst to the layer change it inherits: splinters while layers remain and a break at 0,
 * both shown for 1.25 seconds at its cell.
 */
#include "match/pieces/obstacles/boxes/Box.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kBreaks = MatchCue::Named("Box.Breaks");
constexpr MatchCue kSplinters = MatchCue::Named("Box.Splinters");
constexpr float kBurstSeconds = 1.25f;

} // namespace

void Box::OnChangeLayer(int layer)
{
    Sandwich::OnChangeLayer(layer);
    ShowBurst(layer > 0 ? kSplinters : kBreaks, slot, kBurstSeconds);
}

} // namespace lorimel
