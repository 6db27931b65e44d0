#pragma once

#include "match/pieces/mixes/CenteredMix.h"

namespace lorimel {

/// Two area bombs clear seven cells by seven, and shake the board.
class BigExplosionMix final : public CenteredMix {
private:
    Routine Destroying() override;
};

} // namespace lorimel
