#pragma once

#include "match/board/content/ISlotModifier.h"
#include "match/board/grid/int2.h"

namespace lorimel {

/// Sends the chip on its cell to another cell, whenever chips may fall and that one is empty.
class Teleport final : public ISlotModifier, public INeedToBeSetup {
    LORIMEL_DESCRIBE(Teleport, ISlotModifier, exit_, delay_)

public:
    void OnKill() override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    int Hit(HitReason, const Handle<ILiveContent>&, bool) override { return 0; }

    /// Does nothing for a chip that is being destroyed, or when the target has no room for one.
    static void TeleportChip(const Handle<IChip>& chip, const Handle<Slot>& target);
    static bool IsTagVisible(const SlotSettings& settings);

private:
    void OnUpdate() override;
    void FindTarget();
    bool IsWayOpen() const;

    /// The mark that moves to the target.
    Handle<SceneObject> exit_;
    /// The least time between two transfers.
    float delay_ = 0.15f;
    float cooldown_ = 0;
    int2 targetPosition_;
    Handle<Slot> target_;
};

} // namespace lorimel
