#include "match/pieces/bombs/GrayBomb.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {
namespace {

constexpr MatchCue kBlast = MatchCue::Named("GrayBomb.Blast");
constexpr float kBlastSeconds = 1.9f;
/// Lets a chain of bombs be seen to spread.
constexpr float kChainDelay = 0.05f;
constexpr float kHoldSeconds = 0.4f;
constexpr int kBonusCoins = 2;
/// The fuse's sparks show over the two rows above.
constexpr int kFlameOrder = 64;

} // namespace

std::vector<Handle<Slot>> GrayBomb::GetExplodeScope()
{
    std::vector<Handle<Slot>> scope = CellsAround(kAllSides);
    std::ranges::copy(CellsAround(kStraightSides, 2), std::back_inserter(scope));
    return scope;
}

Routine GrayBomb::Destroying()
{
    if (hitReason == HitReason::BombExplosion)
        co_yield Seconds{kChainDelay};
    PayBonus(kBonusCoins);
    GuardDestroying([this] {
        ShowBurst(kBlast, slot, kBlastSeconds);
        // Its halo and its fuse's sparks burn on while the blast holds the board.
        Owner().Require<SpriteRenderer>("Icon/RealIcon")->SetEnabled(false);
    });

    const std::vector<Handle<Slot>> scope = GetExplodeScope();
    const SlotClaim claim{scope};
    for (const Handle<Slot>& cell : scope)
        Blast(cell->position, this);
    co_yield Seconds{kHoldSeconds};
}

void GrayBomb::sortingLayer(int row)
{
    OrderSprites(row, 0);
    const Handle<SceneObject> flame = Owner().Find("Icon/GrayBombFlame-FX");
    if (!flame)
        return;
    int order = row * Slot::kOrdersPerRow + kFlameOrder;
    for (const Handle<ParticleSystem>& sparks : flame->GetComponentsInChildren<ParticleSystem>()) {
        sparks->SetSortingLayer(SortingLayer::Chips);
        sparks->SetSortingOrder(order++);
    }
}

} // namespace lorimel
