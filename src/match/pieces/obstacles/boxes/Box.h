#pragma once

#include "match/pieces/obstacles/boxes/Sandwich.h"

namespace lorimel {

/// A crate that loses one layer a move to the matches beside it, and one to each blast.
class Box final : public Sandwich {
public:
    void OnChangeLayer(int layer) override;
    void OnMoveEnded() { matches_.Reset(); }
};

using BoxReaction = MoveEndReaction<Box>;

} // namespace lorimel
