#pragma once

#include "match/board/content/IBlock.h"
#include "match/pieces/obstacles/Peelable.h"
#include "match/session/PieceRoles.h"

namespace lorimel {

class Animator;

/// A toaster that stays for good, and gives up a slice for every chip matched beside it and every blast, until its
/// goal is met.
class TriggerChip final : public IBlock, public Peelable, public ICollectedLate {
    LORIMEL_DESCRIBE(TriggerChip, IBlock, triggerAnima_)

public:
    void Initialize() override;
    void OnSetupByContentInfo(const Handle<Slot>&, const SlotContent&) override { layer_ = kSlices; }
    bool CanItContainChip() const override { return false; }
    void OnChangeLayer(int layer) override;
    Routine PlayEffect(std::function<void(Vec3)> launchIcon) override;

private:
    static constexpr int kSlices = 1000;

    void OnTargetComplete(const Handle<ISlotContent>& target);

    Handle<Animator> triggerAnima_;
    bool stopAnim_ = false;
};

} // namespace lorimel
