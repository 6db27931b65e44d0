/// What the game and its server agree on about how far a save has come.
#pragma once

#include <cstdint>
#include <string_view>

namespace lorimel {

/// The progress that a save holds: what a player would miss if another copy replaced it. Coins and lives are left out,
/// since they are spent in play as much as they are won, and so are the stars: each level pays its stars once, and
/// they go on the home's tasks, so the stars held fall as the player goes on, and what they bought is counted instead.
struct SaveProgress {
    std::int64_t level = 0;
    /// The home's tasks that are done, finished or waiting to be marked so.
    std::int64_t tasks = 0;
    /// Purchases whose goods the save holds.
    std::int64_t delivered = 0;

    bool operator==(const SaveProgress&) const = default;
};

/// What the save's text holds. A text that is no save, or a part of it that is of another shape, counts as nothing.
SaveProgress ProgressOf(std::string_view json);

/// Whether `save` holds less than `other` of anything: a lower level, fewer tasks done or fewer purchases delivered.
bool HoldsLess(const SaveProgress& save, const SaveProgress& other);

} // namespace lorimel
