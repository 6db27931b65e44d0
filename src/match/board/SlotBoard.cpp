// What the cells do together: the maps, gravity and occupation.

#include "engine/core/Immortal.h"
#include "engine/core/Random.h"
#include "match/board/Slot.h"
#include "match/board/level/LevelDesign.h"
#include "match/session/SessionInfo.h"

namespace lorimel {
namespace {

using Strength = SlotClaim::Strength;

/// The claims behind `occupy` and `forceOccupy`.
struct StandingClaims {
    // One claim shared by all callers of `occupy`: a cell occupied twice is free after one
    // release. Each name in the map below has a separate claim.
    SlotClaim weak;
    std::map<std::string, SlotClaim> named;
};

} // namespace

Handle<Slot> Slot::HasSlot(int2 position)
{
    const auto found = all.Find(position);
    return found ? *found : nullptr;
}

std::vector<Handle<Slot>> Slot::ActiveSlots()
{
    std::vector<Handle<Slot>> slots;
    slots.reserve(allActive.size());
    for (const auto& [position, slot] : allActive)
        slots.push_back(slot);
    return slots;
}

// Needs the whole of `all` and a current session, because neighbours and routes are looked up by
// position. A cell added later is not linked until this runs again.
void Slot::InitializeAll()
{
    for (const auto& [position, slot] : all) {
        for (const Side side : kAllSides)
            slot->nearSlot_.at(static_cast<int>(side)) = HasSlot(position + side);
        slot->CulculateFallingSlot();
    }
    CalculateActiveSlots();
    SlotClaim::ReleaseAll(Strength::Weak);
}

// Rebuilds `allActive` from nothing, in the order of `all`, and sets each cell's flag to match.
void Slot::CalculateActiveSlots()
{
    allActive.clear();
    for (const auto& [position, slot] : all) {
        slot->isActiveSlot = SessionInfo::current->ActiveArea().IsItInclude(position);
        if (slot->isActiveSlot)
            allActive[position] = slot;
    }
}

void Slot::ReleaseAll()
{
    SlotClaim::ReleaseAll(Strength::Weak);
    // Destroying the named claims releases their holds; the next line empties the forced claims
    // that other objects still own. Those objects may let go later without effect.
    Immortal<StandingClaims>().named.clear();
    SlotClaim::ReleaseAll(Strength::Force);
    all.clear();
    allActive.clear();
}

void Slot::CulculateFallingSlot()
{
    const area board = SessionInfo::current->Design().Area();
    for (auto& [side, target] : falling) {
        target = HasSlot(position + side);
        // Steps on across missing cells until one is found or the point leaves the board. From (2,
        // 6) downwards, with (2, 5) and (2, 4) missing, it ends at (2, 3). A null side is ruled
        // out because the point would never advance.
        for (int2 point = position; !target && IsNotNull(side) && board.IsItInclude(point); point = point + side)
            target = HasSlot(point + side);
    }
}

// False on the lowest cell of a column, where there is nothing below to fall into.
bool Slot::WillFalling() const
{
    const Handle<Slot> below = Near(Side::Bottom);
    const auto leaves = [](const Handle<ISlotContent>& piece) { return !piece || piece->willbeDestroyed; };
    return below && leaves(below->Chip()) && leaves(below->Block());
}

bool Slot::GravityReaction2(const Handle<Slot>& slot)
{
    const auto& session = SessionInfo::current;
    if (!slot || !session || !session->isPlaying || !session->beginGravity)
        return false;

    // Routes may lead round in a circle, but no way down is longer than the board has cells.
    std::size_t moves = 0;
    // Starts at the holder, where the chip is stored. A break skips the increment, so `moves`
    // counts finished moves: a chip that falls three cells ends with 3, one blocked at once with
    // 0.
    for (Slot* cell = &slot->Holder(); moves < all.size(); ++moves) {
        if (!cell->gravity || !cell->chip_ || cell->block_ || cell->cage_ || cell->falling.empty())
            break;
        cell = cell->chip_->IsBig() ? cell->DropBigChip() : cell->DropChip();
        if (!cell)
            break;
        cell->chip_->toLand = true;
    }
    return moves > 0;
}

Slot* Slot::DropChip()
{
    std::array<Slot*, kSideCount> candidates;
    int count = 0;
    for (const FallingRoute& route : falling) {
        if (route.target && route.target->IsEmpty())
            candidates.at(count++) = route.target.Get();
    }
    if (count == 0)
        return nullptr;

    // A lone target is drawn all the same, so that the game's chance moves on alike either way.
    Slot* target = candidates[Random::Range(0, count)];
    // The claim is looked at after the draw, so when the drawn cell is held the chip stays for
    // now, even if another route was open.
    if (SlotClaim::IsHeld(target->position))
        return nullptr;
    target->SetChip(chip_);
    // SetChip stores into the target's holder, and the caller goes on from the cell that really
    // has the chip.
    return &target->Holder();
}

// A piece held at (3, 5) moves to (3, 4), which it already covers, so only the two cells under its
// lower edge, (3, 3) and (4, 3), have to exist and be empty.
Slot* Slot::DropBigChip()
{
    const Handle<Slot> target = HasSlot(position + Side::Bottom);
    if (!target)
        return nullptr;
    for (const Side side : {Side::Bottom, Side::BottomRight}) {
        const Handle<Slot> beneath = HasSlot(target->position + side);
        if (!beneath || !beneath->IsEmpty())
            return nullptr;
    }
    // Has to come before SetChip: the target is still a colony of this cell, and would pass the
    // chip straight back here.
    ClearColonies();
    target->SetChip(chip_);
    target->Colonize();
    return target.Get();
}

void Slot::occupy(const CellList& cells)
{
    Immortal<StandingClaims>().weak.Add(cells);
}

void Slot::release(const CellList& cells)
{
    Immortal<StandingClaims>().weak.Release(cells);
}

void Slot::forceOccupy(const std::string& lockName, const CellList& cells)
{
    // The first call under a name creates its claim, later ones add cells to it.
    Immortal<StandingClaims>().named.try_emplace(lockName, Strength::Force).first->second.Add(cells);
}

void Slot::release(const std::string& lockName)
{
    // The claim's destructor frees its cells. An unknown name does nothing.
    Immortal<StandingClaims>().named.erase(lockName);
}

bool Slot::IsWeakOccupied(const Handle<Slot>& slot)
{
    return SlotClaim::IsHeld(slot->position, Strength::Weak);
}

bool Slot::IsForceOccupy(int2 position)
{
    return SlotClaim::IsHeld(position, Strength::Force);
}

std::vector<Handle<Slot>>& Slot::OrderSlot(std::vector<Handle<Slot>>& slots)
{
    // Negating Y puts higher rows first: (1, 5) gives the key (-5, 1), ahead of (-4, 0) for (0,
    // 4).
    std::ranges::sort(slots, {}, [](const Handle<Slot>& slot) { return std::pair{-slot->Y(), slot->X()}; });
    return slots;
}

std::vector<Handle<Slot>>& Slot::DisruptTheOrder(std::vector<Handle<Slot>>& slots)
{
    // With five cells, indices 0 to 3 trade places among themselves. An empty list gives -1, and
    // the loop does not run.
    const int movable = static_cast<int>(slots.size()) - 1;
    for (int i = 0; i < movable; ++i)
        std::swap(slots[i], slots[Random::Range(0, movable)]);
    return slots;
}

} // namespace lorimel
