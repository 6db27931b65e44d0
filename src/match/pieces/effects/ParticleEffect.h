#pragma once

#include "match/pieces/effects/IEffect.h"

namespace lorimel {

/// Lasts as long as the longest-lived of its particle systems.
class ParticleEffect : public IEffect {
public:
    bool IsComplete() const override;

protected:
    void Launch() override;

private:
    double deathTime_ = 0;
};

} // namespace lorimel
