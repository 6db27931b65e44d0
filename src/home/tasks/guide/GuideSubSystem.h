#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// The player's way through the guides of the home.
// TODO(GuideSubSystem): all of it.
class GuideSubSystem final : public GlobalSystem<GuideSubSystem> {};

} // namespace lorimel
