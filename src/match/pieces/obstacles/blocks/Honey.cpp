/*
 * Asks for a hit from matches beside it and, when destroyed, starts a splash at its cell and holds
 * the routine for 0.2 seconds, well short of the 1.25 given to the splash.
 */
#include "match/pieces/obstacles/blocks/Honey.h"

#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kSplashes = MatchCue::Named("Honey.Splashes");
constexpr float kBurstSeconds = 1.25f;
constexpr Seconds kDraining{0.2};

} // namespace

void Honey::Initialize()
{
    IBlock::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Ignore);
}

Routine Honey::Destroying()
{
    GuardDestroying([this] { ShowBurst(kSplashes, slot, kBurstSeconds); });
    co_yield kDraining;
}

} // namespace lorimel
