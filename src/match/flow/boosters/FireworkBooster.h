#pragma once

#include "match/flow/boosters/IMultipleUseBooster.h"
#include "match/pieces/strikes/StrikeEffect.h"

namespace lorimel {

/// Sends up a rocket, whose sparks strike every cell of the chosen colour. It costs nothing, and is not on the bar.
class FireworkBooster final : public IMultipleUseBooster {
    LORIMEL_DESCRIBE(FireworkBooster, IBooster, rocketEffect_, strikeEffect_)

public:
    Routine Logic() override;

private:
    bool IsTarget(const Slot& slot) const override;

    Handle<StrikeEffect> rocketEffect_;
    Handle<StrikeEffect> strikeEffect_;
    bool exploded_ = false;
};

} // namespace lorimel
