#pragma once

#include "match/board/grid/Side.h"
#include "match/pieces/effects/ParticleEffect.h"

namespace lorimel {

/// The rays of a line bomb: its child "Effector", which points right, once for each direction.
class LineExplosionEffect final : public ParticleEffect {
public:
    void Initialize() override;
    bool IsComplete() const override { return ParticleEffect::IsComplete() && effector_; }

    void SetSides(const std::vector<Side>& sides);

private:
    Handle<IEffect> effector_;
};

} // namespace lorimel
