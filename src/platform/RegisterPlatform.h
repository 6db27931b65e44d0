#pragma once

namespace lorimel {

/// Makes the components of the simulated services known to templates.
void RegisterPlatform();

} // namespace lorimel
