#include "match/pieces/bombs/CrossBomb.h"

#include "match/board/Slot.h"

namespace lorimel {
namespace {

constexpr float kWaveSeconds = 0.06f;

} // namespace

Routine CrossBomb::Destroying()
{
    LineSweep sweep{lines_, slot->position};
    PlayClip("Destroying");
    co_yield While{[this] { return animating_; }};
    while (!sweep.HasEnded()) {
        sweep.HitNextWave(this);
        co_yield Seconds{kWaveSeconds};
    }
    // The wave that finds every line run out, with nothing left to hit.
    co_yield Seconds{kWaveSeconds};
    co_yield NextFrame{};
}

} // namespace lorimel
