/*
 * Records which cells are held in one list shared by the whole program. A SlotClaim carries only
 * an id and a strength; its holds are the list entries with that id, so moving a claim hands over
 * the id and leaves the list alone. A cell counts as held while at least one entry names its
 * position.
 */
#include "match/board/SlotClaim.h"

#include "engine/core/Immortal.h"
#include "match/board/Slot.h"

namespace lorimel {
namespace {

struct Hold {
    int2 position;
    std::int64_t claim;
    SlotClaim::Strength strength;

    bool operator==(const Hold&) const = default;
};

std::int64_t lastClaim = 0;

/// Empty most of the time and never long, so a list is the fastest store.
std::vector<Hold>& Holds()
{
    return Immortal<std::vector<Hold>>();
}

} // namespace

CellList::CellList(const Handle<Slot>& slot)
{
    if (slot)
        positions.push_back(slot->position);
}

CellList::CellList(const std::vector<Handle<Slot>>& slots)
{
    for (const Handle<Slot>& slot : slots) {
        if (slot)
            positions.push_back(slot->position);
    }
}

SlotClaim::SlotClaim(Strength strength) : id_(++lastClaim), strength_(strength) {}

SlotClaim::SlotClaim(const CellList& cells, Strength strength) : SlotClaim(strength)
{
    Add(cells);
}

// The source gets a fresh id without holds, so its destructor frees nothing.
SlotClaim::SlotClaim(SlotClaim&& other) noexcept
    : id_(std::exchange(other.id_, ++lastClaim)), strength_(other.strength_)
{
}

// Lets go of its own cells first, then leaves the source with an id that no hold uses.
SlotClaim& SlotClaim::operator=(SlotClaim&& other) noexcept
{
    Release();
    std::swap(id_, other.id_);
    strength_ = other.strength_;
    return *this;
}

void SlotClaim::Add(const CellList& cells)
{
    for (const int2 position : cells.positions) {
        const Hold hold{position, id_, strength_};
        // Adding a cell twice to one claim stores one hold, while two claims on the same cell
        // store two.
        if (std::ranges::find(Holds(), hold) == Holds().end())
            Holds().push_back(hold);
    }
}

void SlotClaim::Release(const CellList& cells)
{
    for (const int2 position : cells.positions)
        std::erase(Holds(), Hold{position, id_, strength_});
}

void SlotClaim::Release()
{
    std::erase_if(Holds(), [this](const Hold& hold) { return hold.claim == id_; });
}

bool SlotClaim::IsHeld(int2 position)
{
    return std::ranges::find(Holds(), position, &Hold::position) != Holds().end();
}

bool SlotClaim::IsHeld(int2 position, Strength strength)
{
    return std::ranges::any_of(
        Holds(), [&](const Hold& hold) { return hold.position == position && hold.strength == strength; });
}

void SlotClaim::ReleaseAll(Strength strength)
{
    std::erase_if(Holds(), [&](const Hold& hold) { return hold.strength == strength; });
}

} // namespace lorimel
