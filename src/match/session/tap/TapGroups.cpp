/*
 * Works out which cells a tap takes along, by growing a group from one cell over its straight
 * sides with FloodFill. Matcher spreads over matching colours and MatcherBomb over bombs;
 * AcceptsTap picks between them, then checks the group's size and that no open chip in it is
 * falling. FindGroups runs a matcher over the whole board. The two HasTappable checks build no
 * group and ignore falling and leaving, so they may say yes while AcceptsTap still refuses.
 */
#include "match/session/tap/TapGroups.h"

#include "match/board/content/ICage.h"
#include "match/board/content/IChipModifier.h"
#include "match/pieces/chips/SimpleChip.h"

#include <unordered_set>

namespace lorimel {
namespace {

bool IsPlain(const Handle<IChip>& chip)
{
    return chip.Is<SimpleChip>();
}

/// The cell's chip, when nothing lies over it.
Handle<IChip> OpenChip(const Slot& slot)
{
    return slot.Cage() || slot.Block() ? nullptr : slot.Chip();
}

ItemColor ColorOf(const Handle<ISlotContent>& piece)
{
    return piece && piece->Colored() ? piece->Colored()->GetColor() : ItemColor::Uncolored;
}

ItemColor TopColor(const Slot& slot)
{
    return ColorOf(slot.GetCurrentContent());
}

/// Whether the chip of a matching cell lets the cell into its neighbour's group.
bool MayJoin(const Slot& slot)
{
    const Handle<IChip> chip = slot.Chip();
    return IsPlain(chip) && !chip->ChipModifier();
}

/// A cage that is breaking is as good as gone.
bool IsCaged(const Slot& slot)
{
    return slot.Cage() && !slot.Cage()->IsDestroying();
}

ItemColor ColorAtRest(const Slot& slot)
{
    return IsCaged(slot) ? TopColor(slot) : slot.GetColor();
}

SlotGroup MatcherFromPlainChip(const Handle<Slot>& first)
{
    return IsPlain(OpenChip(*first)) ? Matcher(first) : SlotGroup{};
}

} // namespace

std::vector<SlotGroup> FindGroups(SlotGroup (*matcher)(const Handle<Slot>&), std::size_t leastCells)
{
    std::vector<SlotGroup> groups;
    std::unordered_set<int2> grouped;
    for (const auto& [position, slot] : Slot::allActive) {
        if (grouped.contains(position))
            continue;
        SlotGroup group = matcher(slot);
        // Too small a group leaves its cells unmarked, so they are still tried as starts. With
        // Matcher the start matters: if A has a modifier and B beside it is plain and of its
        // colour, B yields {B}, which is dropped, but A yields {A, B}.
        if (group.size() < leastCells)
            continue;
        for (const Handle<Slot>& member : group)
            grouped.insert(member->position);
        groups.push_back(std::move(group));
    }
    return groups;
}

bool IsLeaving(const Slot& slot)
{
    // Because of OpenChip, a chip under a cage or block does not count as leaving, whatever its
    // flags say.
    const Handle<IChip> chip = OpenChip(slot);
    return chip && (chip->otherMoving || chip->willbeDestroyed);
}

bool ShowsBomb(const Slot& slot)
{
    const Handle<ISlotContent> top = slot.GetCurrentContent();
    return top && top->Bomb();
}

bool AreaIsFalling(const SlotGroup& area)
{
    return std::ranges::any_of(area, [](const Handle<Slot>& slot) {
        const Handle<IChip> chip = OpenChip(*slot);
        return chip && chip->falling;
    });
}

SlotGroup Matcher(const Handle<Slot>& first)
{
    SlotGroup group;
    const Handle<ISlotContent> top = first->GetCurrentContent();
    // The start has its own test: a modifier does not rule it out, as MayJoin would for a
    // neighbour. An empty group means that nothing can start here.
    if (!top || !top->Colored() || IsLeaving(*first) || (first->Chip() && !IsPlain(first->Chip())))
        return group;
    FloodFill(group, first, [](const Slot& from, const Slot& near) {
        return IsMatchWith(TopColor(near), TopColor(from)) && MayJoin(near) && !IsLeaving(near);
    });
    return group;
}

SlotGroup MatcherBomb(const Handle<Slot>& first)
{
    const auto isLiveBomb = [](const Slot& slot) { return ShowsBomb(slot) && !IsLeaving(slot); };
    SlotGroup group;
    if (isLiveBomb(*first))
        FloodFill(group, first, [&](const Slot&, const Slot& near) { return isLiveBomb(near); });
    return group;
}

std::vector<SlotGroup> FindMoves()
{
    return FindGroups(MatcherFromPlainChip, 2);
}

bool AcceptsTap(const Handle<Slot>& slot)
{
    if (Slot::IsOccupied(slot) || slot->Block())
        return false;
    const bool isBomb = ShowsBomb(*slot);
    const SlotGroup group = isBomb ? MatcherBomb(slot) : Matcher(slot);
    // A lone bomb passes, 1 >= 1, and a lone chip fails, 1 < 2. A leaving bomb gives 0 cells and
    // fails too.
    return group.size() >= (isBomb ? 1 : 2) && !AreaIsFalling(group);
}

bool HasTappablePair()
{
    return std::ranges::any_of(Slot::allActive, [](const auto& cell) {
        const Slot& slot = *cell.second;
        if (slot.Block() || !IsPlain(slot.Chip()))
            return false;
        // Only the neighbour must pass MayJoin. As the active cells take turns as the start, a
        // pair with one modified chip is found from the modified side.
        return std::ranges::any_of(kStraightSides, [&](Side side) {
            const Handle<Slot> near = slot[side];
            return near && near->isActiveSlot && IsMatchWith(ColorAtRest(slot), ColorAtRest(*near)) && MayJoin(*near);
        });
    });
}

bool HasTappableBomb()
{
    return std::ranges::any_of(Slot::allActive, [](const auto& cell) {
        const Slot& slot = *cell.second;
        return slot.Chip() && slot.Chip()->Bomb() && !slot.Block() && !IsCaged(slot);
    });
}

} // namespace lorimel
