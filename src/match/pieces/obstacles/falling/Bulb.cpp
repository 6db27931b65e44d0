/*
 * Shows the face for the layers left and marks each step: a sound alone at layer 1, a burst on the
 * cell at layer 0.
 */
#include "match/pieces/obstacles/falling/Bulb.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kBursts = MatchCue::Named("Bulb.Bursts");
constexpr MatchCue kLightsUp = MatchCue::Named("Bulb.LightsUp");
constexpr float kBurstSeconds = 1.25f;

} // namespace

void Bulb::OnChangeLayer(int layer)
{
    ShowLayer(layer);
    if (layer == 1)
        kLightsUp.PlaySound();
    else if (layer == 0)
        ShowBurst(kBursts, slot, kBurstSeconds);
}

} // namespace lorimel
