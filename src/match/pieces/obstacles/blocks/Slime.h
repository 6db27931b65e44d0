#pragma once

#include "match/board/content/IBlock.h"
#include "match/pieces/reactions/Reaction.h"

namespace lorimel {

/// Goes at the first hit, but creeps onto one more cell after every move that left all slime untouched.
class Slime final : public IBlock, public IDestroyable, public IDefaultSlotContent {
public:
    void Initialize() override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    bool CanItContainChip() const override { return false; }
    bool CanBeSetInNewSlot(const LevelDesign&, const SlotSettings&) const override { return false; }
    Routine Destroying() override;
    int DestroyReward() const override { return 1; }

    /// Some slime was hit since the last move ended.
    static inline bool crushed = false;
};

class SlimeReaction final : public Reaction {
public:
    Routine React() override;
};

} // namespace lorimel
