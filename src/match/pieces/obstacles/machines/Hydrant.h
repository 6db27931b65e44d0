#pragma once

#include "match/board/content/IBlock.h"
#include "match/board/grid/Side.h"
#include "match/session/PieceRoles.h"

namespace lorimel {

/// Stays for good, and fills with the plain chips of its colour that are destroyed anywhere on the board. Once full, it
/// sprays along its lines as a booster would, and starts over.
class Hydrant final : public IBlock,
                      public IColored,
                      public INeedToBeSetup,
                      public IFiresAfterMove,
                      public ISortingLayer {
    LORIMEL_DESCRIBE(Hydrant, IBlock, progressBar_, nozzles_)

public:
    void Initialize() override;
    void OnKill() override;
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    bool CanItContainChip() const override { return false; }
    bool IsPrepareFire() const override;
    /// Drawn two rows higher than it stands, so that its upward nozzle shows over the chip above.
    void sortingLayer(int row) override;

private:
    void OnContentDestroyed(const Handle<ISlotContent>& content);
    Routine PlayCollectEffect(Vec3 from);
    void FlyDrop(Vec3 from);
    void ShowProgress();
    Routine Fire();
    /// The cells in play on one side, the nearest first.
    std::vector<Handle<Slot>> LineOf(Side side) const;

    /// The water in its window, which is scaled from the bottom.
    Handle<SceneObject> progressBar_;
    /// Left, up and right. Those that are shown spray.
    std::vector<Handle<SceneObject>> nozzles_;
    int totalCollectCount_ = 1;
    int currentCollectCount_ = 0;
    int dropsInFlight_ = 0;
    /// From the first drop of a spray until the board has settled. It collects nothing meanwhile.
    bool alreadyFire_ = false;
};

} // namespace lorimel
