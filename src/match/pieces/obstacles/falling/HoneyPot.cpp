#include "match/pieces/obstacles/falling/HoneyPot.h"

#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/obstacles/blocks/Honey.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kBreaks = MatchCue::Named("HoneyPot.Breaks");
constexpr float kBurstSeconds = 1.25f;
constexpr Seconds kPouring{0.15};

} // namespace

void HoneyPot::Initialize()
{
    IChip::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

Routine HoneyPot::Destroying()
{
    // It stands whole until the honey is poured and it is gone.
    GuardDestroying([this] { ShowBurst(kBreaks, slot, kBurstSeconds); });
    co_yield kPouring;
    // A new piece starts where the cell's chip is, and the pot may have been stopped in mid-fall.
    if (const Handle<Honey> honey = slot ? FieldAssistant::main->Add<Honey>(slot) : nullptr)
        honey->Owner().SetLocalPosition(kZero);
    co_yield kPouring;
}

} // namespace lorimel
