#pragma once

#include "match/pieces/obstacles/big/BigBlock.h"

namespace lorimel {

class Animator;

/// A stack of cans. Every chip matched beside it knocks one down, as does a blast on each of its cells, and every can
/// counts for the goal. `layerObjects_` holds them in the order in which they go.
class CanTower final : public BigBlock {
public:
    void Initialize() override;
    void OnSetup(const Handle<Slot>& cell) override;
    void OnChangeLayer(int layer) override;
    Routine Destroying() override { co_return; }
    /// The goal's icon sets off from the can that has just been knocked down.
    Vec3 GoalIconStart() const override;

    /// The can that was knocked down last; empty while all stand.
    Handle<SceneObject> CurrentLayerObject() const;

private:
    Handle<Animator> shakeAnimator_;
};

} // namespace lorimel
