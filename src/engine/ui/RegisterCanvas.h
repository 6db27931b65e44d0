#pragma once

namespace lorimel {

/// Registers the canvas and its widgets, and has the frame loop run their events and layout.
void RegisterCanvas();

} // namespace lorimel
