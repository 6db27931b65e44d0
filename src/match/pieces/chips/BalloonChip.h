#pragma once

#include "match/board/content/IChip.h"
#include "match/pieces/PieceRoles.h"

namespace lorimel {

/// A bunch of balloons, one of which pops for each chip matched beside it.
class BalloonChip final : public IChip,
                          public ILayered,
                          public IDestroyable,
                          public INeedToBeSetup,
                          public IGeneratedWithProbability {
    LORIMEL_DESCRIBE(BalloonChip, IChip, layerObjects_)

public:
    void Initialize() override;
    void OnSetupByContentInfo(const Handle<Slot>& slot, const SlotContent& info) override;

    int GetLayerCount() const override { return layer_; }
    void OnChangeLayer(int layer) override;
    int DestroyLayerReward() const override { return 1; }

    Routine Destroying() override;
    int DestroyReward() const override { return 1; }

private:
    void ShowLayer(int layer);

    /// Its looks with one layer, with two, and so on. The last also stands for any more.
    std::vector<Handle<SceneObject>> layerObjects_;
};

} // namespace lorimel
