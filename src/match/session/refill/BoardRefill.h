#pragma once

#include "engine/core/Random.h"
#include "engine/core/Signal.h"
#include "match/board/level/SlotContent.h"

#include <map>
#include <vector>

namespace lorimel {

class SlotGenerator;

/// Decides what falls into the empty tops of the columns: first the pieces that the level has waiting above each,
/// then what the column's generator draws.
class BoardRefill {
public:
    using Counts = std::map<int, int>;
    using Generators = std::map<int, Handle<SlotGenerator>>;
    /// Element ids by column, the lowest piece first.
    using Drops = std::map<int, std::vector<int>>;

    /// Throws when the column has one already.
    void Register(int column, Handle<SlotGenerator> generator);
    void Clear() { slotGenerators_.clear(); }

    /// Lines up the current level's waiting pieces, and charges the special pieces on its board to their budget.
    void Begin();

    /// Whether some generator has room beneath it.
    bool IsNeeded() const;

    /// Fills every column as far as it is empty from the top.
    void Fill();

    /// After the draws of each filling, with how many pieces each column drew.
    Signal<const Counts&, const Generators&> OnDrop;

private:
    /// What is next in line above a column: ids, and their records in step.
    struct Batch {
        std::vector<int> ids;
        std::vector<SlotContent> records;
    };

    Batch TakeWaitingPieces(int column, int most);

    Generators slotGenerators_;
    Drops waitingIds_;
    std::map<int, std::vector<SlotContent>> waitingRecords_;
    Rng random_;
};

} // namespace lorimel
