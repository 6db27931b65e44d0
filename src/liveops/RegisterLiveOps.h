#pragma once

namespace lorimel {

/// Registers the windows and components of the live events.
void RegisterLiveOps();

} // namespace lorimel
