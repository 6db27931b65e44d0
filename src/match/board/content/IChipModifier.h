#pragma once

#include "match/board/content/ISlotContent.h"

namespace lorimel {

/// A cover that a piece carries with it.
class IChipModifier : public ISlotContent {
public:
    /// The piece that carries it.
    Handle<ISlotContent> slotContent;
};

} // namespace lorimel
