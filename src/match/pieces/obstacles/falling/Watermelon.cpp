#include "match/pieces/obstacles/falling/Watermelon.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {

namespace {

constexpr MatchCue kCut{61};
constexpr MatchCue kBursts{62};
constexpr float kBurstSeconds = 1.5f;

} // namespace

void Watermelon::OnChangeLayer(int layer)
{
    PlayClip("LayerDown");
    ShowLayer(layer);
    ShowBurst(layer > 0 ? kCut : kBursts, slot, kBurstSeconds);
}

} // namespace lorimel
