#pragma once

#include "engine/core/Signal.h"

namespace lorimel {

/// A typed event that belongs to one class, where the bus would be too wide.
template <class... Args>
using Event = Signal<Args...>;

} // namespace lorimel
