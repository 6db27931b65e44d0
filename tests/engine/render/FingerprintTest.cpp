/*
 * Checks that a fingerprint changes with any single byte and with the order of words, by gathering
 * the values in a set where a repeat fails to insert.
 */
#include "engine/render/Fingerprint.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <vector>

namespace lorimel {
namespace {

std::uint64_t FingerprintOf(const std::vector<std::uint8_t>& bytes)
{
    Fingerprint fingerprint;
    fingerprint.AddAll(std::span(bytes));
    return fingerprint.Value();
}

TEST(FingerprintTest, AnyByteOfALongRunTells)
{
    // Long enough for the lanes and a tail, and short ones too.
    for (const std::size_t size : {5, 31, 32, 1000, 1003}) {
        std::vector<std::uint8_t> bytes(size);
        std::iota(bytes.begin(), bytes.end(), 0);
        std::set<std::uint64_t> seen{FingerprintOf(bytes)};
        for (std::size_t at = 0; at < size; ++at) {
            // Flips the lowest bit, and the same XOR below puts it back, so each value differs
            // from the start by one byte.
            bytes[at] ^= 1;
            EXPECT_TRUE(seen.insert(FingerprintOf(bytes)).second) << size << " " << at;
            bytes[at] ^= 1;
        }
        // Words that change places.
        if (size >= 16) {
            // A plain sum of 8-byte words would miss this swap.
            std::swap_ranges(bytes.begin(), bytes.begin() + 8, bytes.begin() + 8);
            EXPECT_TRUE(seen.insert(FingerprintOf(bytes)).second) << size;
        }
    }
}

} // namespace
} // namespace lorimel
