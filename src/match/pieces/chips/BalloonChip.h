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
    /// Lets go of the looks for more layers than it has, and of three or more puts away those for fewer.
    void ShapeLooks();

    /// Its looks with one layer, with two, and so on. A balloon with more layers than looks shows none of them until
    /// it is down to one less than it has looks.
    std::vector<Handle<SceneObject>> layerObjects_;
};

} // namespace lorimel
