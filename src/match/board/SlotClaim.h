#pragma once

#include "engine/object/Handle.h"
#include "match/board/grid/int2.h"

#include <vector>

namespace lorimel {

class Slot;

/// One or many cells, in whatever form the caller has them. Empty handles are passed over.
struct CellList {
    CellList(int2 position) : positions{position} {}
    CellList(std::vector<int2> cells) : positions(std::move(cells)) {}
    CellList(const Handle<Slot>& slot);
    CellList(const std::vector<Handle<Slot>>& slots);

    std::vector<int2> positions;
};

/// Holds cells while it lives: no chip falls into them, none is generated there, and taps on them are refused.
/// Claims are independent of each other, so a cell is free when the last of them lets go.
///
///     SlotClaim claim{GetExplodeScope()};
///     ...
///     claim.Release(slot);    // one cell early; the rest go with the claim
class [[nodiscard]] SlotClaim {
public:
    enum class Strength { Weak, Force };

    explicit SlotClaim(Strength strength = Strength::Weak);
    explicit SlotClaim(const CellList& cells, Strength strength = Strength::Weak);
    SlotClaim(SlotClaim&& other) noexcept;
    SlotClaim& operator=(SlotClaim&& other) noexcept;
    ~SlotClaim() { Release(); }

    void Add(const CellList& cells);
    void Release(const CellList& cells);
    void Release();

    static bool IsHeld(int2 position);
    static bool IsHeld(int2 position, Strength strength);

    /// Empties every claim of that strength.
    static void ReleaseAll(Strength strength);

private:
    std::int64_t id_;
    Strength strength_;
};

} // namespace lorimel
