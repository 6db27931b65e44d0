#pragma once

#include "match/pieces/bombs/CrossGrayBomb.h"

namespace lorimel {

/// The rocket: it clears its row or its column, as the level says or as chance decides.
class HorVCrossGrayBomb final : public CrossGrayBomb, public ISortingLayer, public INeedToBeSetup {
    LORIMEL_DESCRIBE(HorVCrossGrayBomb, CrossGrayBomb, icons_, HSceneObject_, VSceneObject_)

public:
    /// Values of `Direction`; any other means horizontal.
    static constexpr int kRandomDirection = 0;
    static constexpr int kVertical = 2;

    void OnSetup(const Handle<Slot>&) override { Orient(); }
    void OnSetupByContentInfo(const Handle<Slot>& slot, const SlotContent& info) override;
    void OnCreateDestroyingEffect(const Handle<IEffect>&) override {}
    void sortingLayer(int row) override { OrderSprites(row, 0); }
    /// The launch of the rocket along its line, across or upright. The sound is the same either way.
    void PlayDestroyCompleteEffect(const Handle<Slot>& at) override;

private:
    void OnStart() override { Orient(); }
    void Orient();

    /// Horizontal, then vertical.
    std::vector<AssetRef<Sprite>> icons_;
    /// What else shows each way; either may be missing.
    Handle<SceneObject> HSceneObject_;
    Handle<SceneObject> VSceneObject_;
};

} // namespace lorimel
