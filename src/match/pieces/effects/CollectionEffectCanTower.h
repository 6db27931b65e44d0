#pragma once

#include "match/pieces/effects/CollectionEffect.h"

namespace lorimel {

/// A can that leaves its place in the tower and is tossed to the counter.
class CollectionEffectCanTower final : public CollectionEffect {
public:
    /// `item` is a can tower.
    void SetItem(const Handle<ISlotContent>& item, ItemColor color) override;

private:
    Routine MoveToTarget(Vec3 destination) override;
};

} // namespace lorimel
