#pragma once

namespace lorimel {

/// Makes the engine's components known by name and adds its systems to the frame loop. Opens no window, device or
/// file; safe to repeat.
void RegisterEngine();

} // namespace lorimel
