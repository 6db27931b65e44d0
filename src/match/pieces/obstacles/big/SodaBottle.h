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
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;

private:
    void OnAdjacentMatch(ItemColor matched);

    /// The bottles that still stand.
    std::vector<ItemColor> layerColors_;
    /// The colour of the match whose hit is on its way; Unknown at any other time.
    ItemColor matchedColor_ = ItemColor::Unknown;
};

using SodaReaction = MoveEndReaction<SodaBottle>;

} // namespace lorimel
