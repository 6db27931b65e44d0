#pragma once

#include "match/pieces/chips/IngredientChip.h"

namespace lorimel {

/// An ingredient of two cells by two. A collector under any cell but the one that holds it will do.
class BigIngredientChip final : public IngredientChip, public IBigSize {
public:
    bool willBeCollected() const override;

private:
    bool IsOnCollector() const override;
};

} // namespace lorimel
