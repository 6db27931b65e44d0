#pragma once

#include "match/pieces/mixes/CenteredMix.h"

namespace lorimel {

/// Two colour bombs clear the board in growing rings, until one of these finds no cell.
class FullScreenExplosionMix final : public CenteredMix {
private:
    Routine Destroying() override;
};

} // namespace lorimel
