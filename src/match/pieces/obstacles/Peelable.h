#pragma once

#include "engine/object/SceneObject.h"
#include "match/board/content/Roles.h"

#include <string_view>

namespace lorimel {

/// What most layered obstacles share: the level gives the layers, each count has its look, and the last layer goes
/// as the others do, through `OnChangeLayer(0)`. A piece describes `layerObjects_` among its own fields.
class Peelable : public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    void OnSetupByContentInfo(const Handle<Slot>& cell, const SlotContent& info) override;
    int GetLayerCount() const override { return static_cast<int>(layerObjects_.size()); }
    int DestroyLayerReward() const override { return 1; }
    Routine Destroying() override;
    int DestroyReward() const override { return 3; }

protected:
    /// Shows the look of that count alone. A count without a look of its own, 0 or more than there are looks, shows
    /// none: a piece placed with more layers than looks stays unseen until its layers are down to their number.
    void ShowLayer(int layer);

    std::vector<Handle<SceneObject>> layerObjects_;
};

/// A level parameter that counts from 1 to `most`; 1 when it is missing. Any other value is reported as an error in
/// the level, and the nearest one is used.
int ReadCount(const SlotContent& info, std::string_view parameter, int most);

} // namespace lorimel
