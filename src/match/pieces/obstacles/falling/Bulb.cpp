#include "match/pieces/obstacles/falling/Bulb.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kBursts{24};
constexpr MatchCue kLightsUp{45};
constexpr float kBurstSeconds = 1.25f;

} // namespace

void Bulb::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    ShowLayer(layer);
    if (layer == 1)
        kLightsUp.PlaySound();
    else if (layer == 0)
        ShowBurst(kBursts, slot, kBurstSeconds);
}

} // namespace lorimel
