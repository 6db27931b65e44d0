#pragma once

#include "match/pieces/obstacles/falling/LayeredChip.h"

namespace lorimel {

/// A light bulb: one hit switches it on, and the next bursts it.
class Bulb final : public LayeredChip {
public:
    void OnChangeLayer(int layer) override;
};

using BulbReaction = MoveEndReaction<Bulb>;

} // namespace lorimel
