#include "match/pieces/bombs/CrossGrayBomb.h"

#include "match/board/Slot.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {
namespace {

constexpr MatchCue kLaunchAcross = MatchCue::Named("CrossGrayBomb.LaunchAcross");
constexpr MatchCue kLaunchUpright = MatchCue::Named("CrossGrayBomb.LaunchUpright");
constexpr float kLaunchSeconds = 2.5f;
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
    Owner().SetLocalScale(0);
    const SlotClaim claim{GetExplodeScope()};
    for (LineSweep sweep{lines_, slot->position}; !sweep.HasEnded();) {
        co_yield Seconds{kWaveSeconds};
        sweep.HitNextWave(this);
    }
    co_yield Seconds{kLingerSeconds};
}

void CrossGrayBomb::PlayDestroyCompleteEffect(const Handle<Slot>& at)
{
    if (destroyCompleteEffectName.value_or("").empty())
        return;
    if (std::ranges::count(lines_.sides, Side::Left) > 0)
        ShowEffect(kLaunchAcross, at, kLaunchSeconds);
    if (std::ranges::count(lines_.sides, Side::Top) > 0)
        ShowEffect(kLaunchUpright, at, kLaunchSeconds);
    kLaunchAcross.PlaySound();
}

} // namespace lorimel
