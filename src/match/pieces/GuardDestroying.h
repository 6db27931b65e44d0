#pragma once

#include <functional>

namespace lorimel {

/// Runs a step of a piece's end. A failure is reported and the destruction goes on, since the level waits for it.
void GuardDestroying(const std::function<void()>& step);

} // namespace lorimel
