/*
 * Checks that MemoryLedger's total for each owner follows the life of the Shares that count
 * towards it.
 */
#include "engine/core/MemoryLedger.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lorimel {
namespace {

using Owner = MemoryLedger::Owner;

// Each holder's bytes are counted once, whether it is copied, moved, reassigned to another owner or destroyed.
TEST(MemoryLedgerTest, CountsEachHolderOnceThroughCopiesAndMoves)
{
    // The totals are shared by the whole process, so whatever is held already is subtracted from
    // each later reading.
    const auto sounds = MemoryLedger::Held(Owner::Sounds);
    const auto glyphs = MemoryLedger::Held(Owner::Glyphs);
    {
        MemoryLedger::Share first{Owner::Sounds, 100};
        first.Set(300);
        EXPECT_EQ(MemoryLedger::Held(Owner::Sounds) - sounds, 300);

        const MemoryLedger::Share copy = first;
        EXPECT_EQ(MemoryLedger::Held(Owner::Sounds) - sounds, 600);

        std::vector<MemoryLedger::Share> moved;
        moved.push_back(std::move(first));
        // Growing the vector relocates its Share, which must neither add nor drop 300 bytes.
        moved.reserve(16);
        EXPECT_EQ(MemoryLedger::Held(Owner::Sounds) - sounds, 600);

        // The assignment takes 300 from Sounds, leaving the copy's 300, and gives 300 to Glyphs.
        moved.front() = MemoryLedger::Share(Owner::Glyphs, moved.front().Bytes());
        EXPECT_EQ(MemoryLedger::Held(Owner::Sounds) - sounds, 300);
        EXPECT_EQ(MemoryLedger::Held(Owner::Glyphs) - glyphs, 300);
    }
    EXPECT_EQ(MemoryLedger::Held(Owner::Sounds), sounds);
    EXPECT_EQ(MemoryLedger::Held(Owner::Glyphs), glyphs);
}

} // namespace
} // namespace lorimel
