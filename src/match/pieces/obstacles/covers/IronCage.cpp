#include "match/pieces/obstacles/covers/IronCage.h"

#include "match/board/Slot.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kBreaks = MatchCue::Named("IronCage.Breaks");
constexpr float kBurstSeconds = 1.25f;
/// Enough to lie over a bomb, which is drawn as if it stood two rows higher.
constexpr int kRaisedRows = 3;

} // namespace

void IronCage::Initialize()
{
    ICage::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

void IronCage::OnStart()
{
    if (slot)
        Slot::SetRenderOrderLayer(Owner(), slot->Y() + kRaisedRows);
}

Routine IronCage::Destroying()
{
    GuardDestroying([this] {
        PlayClip("LayerDown");
        ShowBurst(kBreaks, slot, kBurstSeconds);
    });
    co_return;
}

} // namespace lorimel
