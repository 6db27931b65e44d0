#pragma once

#include "match/board/content/ISlotModifier.h"

namespace lorimel {

/// A cell that the level leaves to chance. While the board is built, it draws a piece from one of the level's element
/// groups, sets that up from its own record, and goes.
class SlotElementGroup final : public ISlotModifier {
public:
    void Setup(const Handle<Slot>& target, const SlotContent& content) override;
};

} // namespace lorimel
