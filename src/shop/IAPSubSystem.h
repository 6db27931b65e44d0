/// The game's side of store purchases.
#pragma once

#include "framework/application/GlobalSystem.h"

namespace lorimel {

// TODO(IAPSubSystem): purchases and their delivery.
class IAPSubSystem final : public GlobalSystem<IAPSubSystem> {};

} // namespace lorimel
