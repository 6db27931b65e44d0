#pragma once

#include "match/pieces/bombs/LineSweep.h"
#include "match/pieces/mixes/CenteredMix.h"

namespace lorimel {

/// Two rockets clear a row and a column; a rocket with an area bomb, three of each. The whole board waits for it.
class CrossExplosionMix final : public CenteredMix {
    LORIMEL_DESCRIBE(CrossExplosionMix, CenteredMix, lines_)

public:
    void mixSound() override;
    void OnCreateDestroyingEffect(const Handle<IEffect>& effect) override;

private:
    Routine Destroying() override;

    LinePattern lines_;
};

} // namespace lorimel
