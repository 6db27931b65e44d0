#include "match/pieces/mixes/FullScreenExplosionMix.h"

#include "match/board/Slot.h"

namespace lorimel {
namespace {

constexpr float kRingSeconds = 0.1f;

/// Halfway between a square and a diamond, which is nearly round.
int RoundRing(int2 from, int2 to)
{
    return (from.FourSideDistanceTo(to) + from.EightSideDistanceTo(to)) / 2;
}

} // namespace

Routine FullScreenExplosionMix::Destroying()
{
    co_yield EndOfFrame{};
    const SlotClaim board{Slot::ActiveSlots(), SlotClaim::Strength::Force};
    for (int ring = 1; BlastRing(ring, RoundRing); ++ring)
        co_yield Seconds{kRingSeconds};
    co_yield Seconds{kLingerSeconds};
    ShowScore();
}

} // namespace lorimel
