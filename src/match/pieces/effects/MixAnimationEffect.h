#pragma once

#include "match/pieces/effects/AnimationEffect.h"

namespace lorimel {

/// The opening of a mix, as an effect template may give it: plays its "Effect" clip like any animation effect. The
/// tap rule itself shows plain effects there.
class MixAnimationEffect final : public AnimationEffect {};

} // namespace lorimel
