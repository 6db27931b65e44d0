#pragma once

#include "match/pieces/obstacles/big/ShelfBlock.h"

namespace lorimel {

/// A rack of books of one colour. It loses one a move at the most, to a match of that colour or to a blast.
class HomochromyBookrack final : public ShelfBlock, public IColored {
public:
    HomochromyBookrack();

    void Initialize() override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;

private:
    int totalLayer_ = 1;
};

using HomochromyBookrackReaction = MoveEndReaction<HomochromyBookrack>;

} // namespace lorimel
