#pragma once

#include "match/board/content/ISlotModifier.h"
#include "match/pieces/obstacles/covers/OwnGoalOnly.h"

namespace lorimel {

/// A bubble around a cell. No hit touches it: it pops when the plain chip or the bomb inside is destroyed.
class Bubble final : public ISlotModifier, public IDestroyable, public OwnGoalOnly {
public:
    int Hit(HitReason, const Handle<ILiveContent>&, bool) override { return 0; }
    Routine Destroying() override;
    int DestroyReward() const override { return 3; }

    /// Whether the cell has a bubble that has not popped.
    static bool Covers(const Slot& cell);

private:
    void OnStart() override;
    void OnChipDestroyed(const Handle<ISlotContent>& content);
};

} // namespace lorimel
