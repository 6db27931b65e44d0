#pragma once

#include "match/board/generation/IGeneratorGroup.h"
#include "match/board/kit/Cloned.h"

namespace lorimel {

class LevelDesign;

/// The level's budget for the one special piece that its generators may drop.
struct GeneratorExtension {
    static constexpr int kNone = -1;

    int elementId = kNone;
    /// How many may still come. Counts down during play.
    int amount = 100;
    /// How many should be on the board.
    int max = 10;
    int min = 2;
};

/// What a column is refilled with: plain chips by weighted colour and, optionally, the level's special piece.
class GeneratorGroup final : public ColorWeights {
public:
    /// With the colours of the selected design, if there is one.
    GeneratorGroup();
    explicit GeneratorGroup(const LevelDesign* design);

    /// Prepares the draws, once; later changes to the weights have no effect.
    void Init();

    /// An element id. Adds one to `total` when that is the special piece.
    int GenerateSingle(int& total, bool includeExt = true);
    std::vector<int> Generate(int count, int& total);

    std::string GetName() const { return "GeneratorGroup_" + std::to_string(number); }

    int id = 0;
    int number = 0;
    Cloned<IGeneratorGroup> ExtGroup;

private:
    int ExtWeight() const { return ExtGroup ? std::max(ExtGroup->ExtWeight, 0) : 0; }
};

} // namespace lorimel
