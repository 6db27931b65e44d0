#pragma once

#include "match/pieces/obstacles/falling/LayeredChip.h"

namespace lorimel {

/// A melon that goes from whole to a half to a slice.
class Watermelon final : public LayeredChip {
public:
    void OnChangeLayer(int layer) override;
};

using WatermelonReaction = MoveEndReaction<Watermelon>;

} // namespace lorimel
