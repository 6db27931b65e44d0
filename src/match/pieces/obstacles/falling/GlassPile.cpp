/*
 * Breaks once and covers its surroundings with bubbles. Destroying shows the burst, lays the
 * bubbles, raises the destroy event and only then lingers, while TakesBubble decides for each cell
 * whether it may be covered.
 */
#include "match/pieces/obstacles/falling/GlassPile.h"

#include "match/board/Project.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/obstacles/blocks/BalloonWall.h"
#include "match/pieces/obstacles/covers/Bubble.h"
#include "match/pieces/obstacles/covers/IronCage.h"
#include "match/pieces/obstacles/machines/Hydrant.h"
#include "match/pieces/obstacles/machines/TriggerChip.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kBreaks = MatchCue::Named("GlassPile.Breaks");
constexpr MatchCue kFoams = MatchCue::Named("GlassPile.Foams");
constexpr float kBurstSeconds = 1.25f;
constexpr Vec3 kFoamOffset{0, -0.1f, 0};
constexpr Seconds kLinger{0.15};

// Turns away a cell that is absent, inactive or already under a bubble. An empty cell is taken,
// but a big piece or one of the four kinds below on top keeps the bubble off.
bool TakesBubble(const Handle<Slot>& cell)
{
    if (!cell || !cell->isActiveSlot || Bubble::Covers(*cell))
        return false;
    const Handle<ISlotContent> top = cell->GetCurrentContent();
    return !top ||
           !(top->IsBig() || top.Is<TriggerChip>() || top.Is<Hydrant>() || top.Is<IronCage>() || top.Is<BalloonWall>());
}

} // namespace

void GlassPile::Initialize()
{
    IChip::Initialize();
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

Routine GlassPile::Destroying()
{
    GuardDestroying([this] { ShowBurst(kBreaks, slot, kBurstSeconds); });
    GeneratorGlass();
    Project::OnISlotContentDestroy.Raise(this);
    co_yield kLinger;
}

void GlassPile::GeneratorGlass()
{
    // The bottle's own cell goes first. Sides beyond the board's edge are left to TakesBubble,
    // which drops empty handles: in the corner of a full board, four of the nine cells remain.
    std::vector<Handle<Slot>> cells{slot};
    for (const Side side : kAllSides)
        cells.push_back(slot->Near(side));
    for (const Handle<Slot>& cell : cells) {
        if (!TakesBubble(cell))
            continue;
        if (const Handle<SceneObject> foam = ShowEffect(kFoams, cell, kBurstSeconds))
            foam->SetLocalPosition(kFoamOffset);
        FieldAssistant::main->Add<Bubble>(cell);
    }
}

} // namespace lorimel
