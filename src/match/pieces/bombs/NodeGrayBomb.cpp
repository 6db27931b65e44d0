/*
 * Throws beams at the chips of one colour, converts them if the partner was a bomb, and then hits
 * them all. It replaces the strikes of `NodeBomb` but uses the same plan, so colour, anchor and
 * targets follow the same rules. The mixed cells are released before the hits and the targets
 * after them.
 */
#include "match/pieces/bombs/NodeGrayBomb.h"

#include "match/board/scene/Content.h"
#include "match/pieces/bombs/ColorBeams.h"
#include "match/pieces/effects/Burst.h"

namespace lorimel {
namespace {

constexpr MatchCue kChipHit = MatchCue::Named("NodeGrayBomb.ChipHit");
constexpr MatchCue kClosingBurst = MatchCue::Named("NodeGrayBomb.ClosingBurst");
constexpr float kClosingBurstSeconds = 1;
/// After the last beam, before the hits, and after them.
constexpr float kGlowSeconds = 1;
constexpr float kBreathSeconds = 0.4f;
constexpr float kLingerSeconds = 0.25f;

} // namespace

void NodeGrayBomb::SetColor(ItemColor color)
{
    // The new colour is stored even when this returns early; only a change rebuilds the look.
    if (std::exchange(color_, color) == color)
        return;
    if (look_) {
        // Hidden at once, however long the destruction takes, so that two looks are not seen
        // together.
        look_->SetActive(false);
        Destroy(look_);
    }
    look_ = Content::GetSceneObject("DiscoBomb_" + ColorName(color), ContentType::Feature);
    if (look_) {
        look_->SetParent(Owner().Require("Icon"), Keep::LocalPose);
        look_->SetLayerOfTree(Owner().Layer());
    }
    // The new look's sprites need the order of the row. Without a slot there is no row yet.
    if (slot)
        sortingLayer(slot->Y());
}

bool NodeGrayBomb::IsTarget(const Slot& cell, ItemColor targetColor) const
{
    // Narrows the targets to plain chips of the colour. A mix with another `NodeBomb` does not ask
    // this.
    return NodeBomb::IsTarget(cell, targetColor) && cell.Chip().Is<IDefaultSlotContent>();
}

Routine NodeGrayBomb::Mixing(Handle<IChip> secondChip, Handle<IChip> clickChip, std::vector<Handle<Slot>> combineSlots)
{
    ColorRaid raid = PlanRaid(secondChip, clickChip);
    raid.combineSlots = std::move(combineSlots);
    return ThrowBeams(std::move(raid));
}

Routine NodeGrayBomb::ThrowBeams(ColorRaid raid)
{
    // Both claims are taken before the first wait, so the cells are held through the whole
    // wind-up.
    SlotClaim mixedCells{raid.combineSlots};
    SlotClaim targetCells{raid.targets};
    ColorBeams beams{raid.anchor, raid.color};
    co_yield Seconds{kWindUpSeconds};

    for (const Handle<Slot>& cell : raid.targets) {
        if (!ColorRaid::HasLiveChip(cell))
            continue;
        beams.ThrowAt(cell);
        // The chip is converted 0.07 seconds after its beam sets out. Without a partner template
        // `EmitBomb` changes nothing and this only spaces the beams. With 10 live targets the
        // closing burst comes after 0.3 + 0.7 + 1 = 2 seconds.
        co_yield Seconds{kAimSeconds};
        raid.EmitBomb(cell);
    }
    co_yield Seconds{kGlowSeconds};

    // Chips may fall from here on, so the targets are followed as pieces.
    const bool converted = static_cast<bool>(raid.bombReference);
    // The glows go out early, since bombs now stand in the chips' place. The targets are ordered
    // before the chips are collected, because that order is the one in which they go off.
    if (converted) {
        beams.Clear();
        Slot::OrderSlot(raid.targets);
    }
    std::vector<Handle<IChip>> chips;
    for (const Handle<Slot>& cell : raid.targets)
        chips.push_back(cell->Chip());
    mixedCells.Release();
    ShowEffect(kClosingBurst, raid.anchor, kClosingBurstSeconds);
    co_yield Seconds{kBreathSeconds};

    co_yield Detonate(std::move(chips), converted);
    beams.Clear();
    // Released only after the last hit, so that the target cells stay held while bombs are still
    // going off.
    targetCells.Release();
    co_yield Seconds{kLingerSeconds};
}

Routine NodeGrayBomb::Detonate(std::vector<Handle<IChip>> chips, bool oneByOne)
{
    for (const Handle<IChip>& chip : chips) {
        // A piece may have been destroyed by an earlier blast in this loop, so each is checked
        // just before its turn and hit where it stands now.
        if (!chip || chip->IsDestroying() || !chip->slot)
            continue;
        Blast(chip->slot->position, {});
        // A bomb that it made rings out with its own blast, and the next waits for it.
        if (oneByOne && chip) {
            co_yield Seconds{kDetonationSeconds};
            continue;
        }
        kChipHit.PlaySound();
    }
}

} // namespace lorimel
