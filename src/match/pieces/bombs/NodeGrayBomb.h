#pragma once

#include "match/pieces/bombs/NodeBomb.h"

namespace lorimel {

/// The colour bomb that a large group makes. It throws a beam at every plain chip of its colour, and then bursts them
/// all at once; mixed with another bomb, it turns them into that bomb and sets them off one by one.
class NodeGrayBomb final : public NodeBomb, public ColoredSetup, public ISortingLayer {
public:
    /// Also puts on the template "DiscoBomb_" of that colour.
    void SetColor(ItemColor color) override;
    void sortingLayer(int row) override { OrderSprites(row, 1); }

    Routine Mixing(Handle<IChip> secondChip, Handle<IChip> clickChip, std::vector<Handle<Slot>> combineSlots) override;

private:
    bool IsTarget(const Slot& cell, ItemColor targetColor) const override;

    static Routine ThrowBeams(ColorRaid raid);
    static Routine Detonate(std::vector<Handle<IChip>> chips, bool oneByOne);

    Handle<SceneObject> look_;
};

} // namespace lorimel
