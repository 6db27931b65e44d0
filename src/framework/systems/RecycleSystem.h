#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

/// Holds the place of an object-recycling service among the framework's subsystems.
class RecycleSystem final : public GlobalSystem<RecycleSystem> {};

} // namespace lorimel
