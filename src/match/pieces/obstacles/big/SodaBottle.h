#pragma once

#include "match/pieces/obstacles/big/ShelfBlock.h"

namespace lorimel {

/// A crate with a bottle of each of the level's colours. One match a move takes the bottle of its colour, and each bomb
/// or booster takes any one.
class SodaBottle final : public ShelfBlock {
public:
    SodaBottle();

    void Initialize() override;
    void OnSetup(const Handle<Slot>& cell) override;
    /// Only a crate that the level places lays its bottles out for their number.
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    void OnChangeLayer(int layer) override;

private:
    void OnAdjacentMatch(ItemColor matched);

    /// The bottles that still stand.
    std::vector<ItemColor> layerColors_;
    /// The colour of the match whose hit is on its way; Unknown at any other time.
    ItemColor matchedColor_ = ItemColor::Unknown;
    /// The bottle that is on its way out was drawn by chance, since no match named its colour.
    bool drawn_ = false;
};

using SodaReaction = MoveEndReaction<SodaBottle>;

} // namespace lorimel
