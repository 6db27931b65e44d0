/// The cat feeder.
#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

// TODO(KittySubSystem): feeds, their limits and their rewards.
class KittySubSystem final : public GlobalSystem<KittySubSystem> {};

} // namespace lorimel
