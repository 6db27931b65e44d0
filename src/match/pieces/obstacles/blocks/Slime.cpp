/*
 * Hits raise a flag that all slime shares, and the reaction reads and lowers it. Only if the flag
 * was down and some slime is left does the reaction gather the cells beside slime that can take
 * it, draw one at random and fill it. A simple chip in that cell is killed to make room.
 */
#include "match/pieces/obstacles/blocks/Slime.h"

#include "engine/animation/tween/Tweens.h"
#include "match/board/Project.h"
#include "match/board/kit/Chance.h"
#include "match/board/scene/FieldAssistant.h"
#include "match/pieces/GuardDestroying.h"
#include "match/pieces/chips/SimpleChip.h"
#include "match/pieces/effects/Burst.h"
#include "match/pieces/reactions/AdjacentMatch.h"

namespace lorimel {

namespace {

constexpr MatchCue kSpreads = MatchCue::Named("Slime.Spreads");
constexpr MatchCue kSplats = MatchCue::Named("Slime.Splats");
constexpr float kBurstSeconds = 1.2f;
constexpr float kGrowSeconds = 0.5f;

bool IsSlimed(const Handle<Slot>& cell)
{
    return cell->GetCurrentContent().Is<Slime>();
}

// An empty cell will do, and so will one with a simple chip, but any other kind of chip keeps
// slime out. The null check covers a side with no neighbour.
bool MayBeSlimed(const Handle<Slot>& cell)
{
    if (!cell || !cell->isActiveSlot || cell->Cage() || IsSlimed(cell) || cell->Block())
        return false;
    return !cell->Chip() || cell->Chip().Is<SimpleChip>();
}

/// Beside each slime in the board's order, on its straight sides in turn, each cell once.
std::vector<Handle<Slot>> SpreadCandidates()
{
    std::vector<Handle<Slot>> candidates;
    for (const Handle<Slot>& slimed : Slot::ActiveSlots()) {
        if (!IsSlimed(slimed))
            continue;
        for (const Side side : kStraightSides) {
            const Handle<Slot> near = slimed->Near(side);
            // A cell that touches two slimes would otherwise be listed twice and weigh double in
            // the draw.
            if (MayBeSlimed(near) && std::ranges::find(candidates, near) == candidates.end())
                candidates.push_back(near);
        }
    }
    return candidates;
}

void SpreadTo(const Handle<Slot>& cell)
{
    if (const Handle<IChip> swallowed = cell->Chip()) {
        swallowed->Kill();
        // The cell lets go of the chip before the slime is added, so the two never share it.
        cell->SetChip({});
    }
    if (const Handle<Slime> slime = FieldAssistant::main->Add<Slime>(cell)) {
        slime->Owner().SetLocalScale(0);
        Tweens::Scale(slime, 1, kGrowSeconds).OnComplete([slime] {
            // The slime may be gone before the half second of growth is over, so its handle is
            // checked again.
            if (slime)
                slime->Owner().SetLocalScale(1);
        });
    }
    ShowBurst(kSpreads, cell, kBurstSeconds);
    Project::onSlotContentIncreate.Raise();
}

} // namespace

void Slime::Initialize()
{
    IBlock::Initialize();
    // Slime appears only with a new board or after an idle move, so this forgets nothing but an earlier level's hit.
    crushed = false;
    BreakAtAdjacentMatches(*this, WhenCaged::Listen);
}

int Slime::Hit(HitReason reason, const Handle<ILiveContent>&, bool)
{
    crushed = true;
    return IBlock::Hit(reason);
}

Routine Slime::Destroying()
{
    GuardDestroying([this] { ShowBurst(kSplats, slot, kBurstSeconds); });
    co_yield NextFrame{};
}

Routine SlimeReaction::React()
{
    // The flag is lowered before the check for slime, so it does not stay up when the last slime
    // has just gone.
    if (std::exchange(Slime::crushed, false) || !ILiveContent::Contains<Slime>())
        co_return;
    if (const Handle<Slot> cell = GetRandom(SpreadCandidates()))
        SpreadTo(cell);
}

} // namespace lorimel
