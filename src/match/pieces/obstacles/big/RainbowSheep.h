#pragma once

#include "match/pieces/obstacles/big/BigBlock.h"
#include "match/pieces/reactions/OncePerMove.h"

namespace lorimel {

/// Loses one of its three fleeces to each bomb or booster, however many of its cells that covers. Matches do nothing.
class RainbowSheep final : public BigBlock {
public:
    void OnSetup(const Handle<Slot>& cell) override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    void OnChangeLayer(int layer) override;
    void OnMoveEnded() { privBombs_.Reset(); }

private:
    OncePerMove privBombs_;
};

using RainbowSheepReaction = MoveEndReaction<RainbowSheep>;

} // namespace lorimel
