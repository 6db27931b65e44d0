#pragma once

#include "match/pieces/bombs/BombChip.h"
#include "match/pieces/color/PieceColors.h"

namespace lorimel {

/// A small coloured bomb that only a level can place. It blasts its eight neighbours.
class SimpleBomb final : public BombChip, public ColoredSetup {
public:
    Routine Destroying() override;
};

} // namespace lorimel
