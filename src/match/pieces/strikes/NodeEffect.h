#pragma once

#include "match/pieces/strikes/CurvedStrike.h"

namespace lorimel {

/// Flies along a curve that bows to one side and straightens as it arrives. Its speed counts whole flights a second.
class NodeEffect : public CurvedStrike {
protected:
    Vec3 GetNewPosition(Vec3 destination) override;
    /// Waits for its trail to fade.
    Routine Death() override;

private:
    /// The share of the flight that is still to come.
    float time_ = 1;
};

} // namespace lorimel
