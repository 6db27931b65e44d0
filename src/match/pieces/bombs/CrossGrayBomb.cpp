/*
 * Sweeps a line pattern outward from the bomb, a wave at a time, after claiming the cells it will
 * reach. The claim and the hits come from two sweeps over the same pattern and origin, so they
 * cover the same cells.
 */
#include "match/pieces/bombs/CrossGrayBomb.h"

#include "match/board/Slot.h"

namespace lorimel {
namespace {

constexpr float kWaveSeconds = 0.02f;
constexpr float kLingerSeconds = 0.1f;
constexpr int kBonusCoins = 1;

} // namespace

std::vector<Handle<Slot>> CrossGrayBomb::GetExplodeScope()
{
    std::vector<Handle<Slot>> scope{slot};
    for (LineSweep sweep{lines_, slot->position}; !sweep.HasEnded();) {
        for (const int2 position : sweep.NextWave()) {
            if (const Handle<Slot> cell = Slot::HasSlot(position); cell && cell->isActiveSlot)
                scope.push_back(cell);
        }
    }
    return scope;
}

Routine CrossGrayBomb::Destroying()
{
    PayBonus(kBonusCoins);
    // Hides the bomb but keeps the object, since the routine still needs its slot and passes it as
    // the source of the hits.
    Owner().SetLocalScale(0);
    const SlotClaim claim{GetExplodeScope()};
    // If the farthest edge is 5 cells away, the sweep takes 5 × 0.02 = 0.1 seconds, and the claim
    // ends 0.1 seconds later.
    for (LineSweep sweep{lines_, slot->position}; !sweep.HasEnded();) {
        co_yield Seconds{kWaveSeconds};
        sweep.HitNextWave(this);
    }
    co_yield Seconds{kLingerSeconds};
}

} // namespace lorimel
