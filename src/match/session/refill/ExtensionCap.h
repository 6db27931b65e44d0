#pragma once

#include "match/board/generation/GeneratorGroup.h"
#include "match/session/refill/BoardRefill.h"

namespace lorimel {

/// Keeps the number of the level's special pieces on the board within its wanted range, and within its budget, by
/// exchanging some of the pieces that are about to fall.
class ExtensionCap {
public:
    /// By how many special pieces the draws are off; at most one of the two is positive.
    struct Correction {
        int reduceCount = 0;
        int addCount = 0;

        bool operator==(const Correction&) const = default;
    };

    explicit ExtensionCap(const GeneratorExtension& extension) : extension_(extension) {}

    /// The special pieces that lie on the board.
    int CountOnBoard() const;

    Correction Correct(int drawn, int onBoard) const;

    /// `drawn` of the pieces in `draws` are special ones. Does nothing for a level without a range.
    void Apply(BoardRefill::Drops& draws, int drawn, const BoardRefill::Generators& generators, Rng& random) const;

private:
    GeneratorExtension extension_;
};

} // namespace lorimel
