#pragma once

#include <functional>

namespace lorimel {

/// Runs a simulated service's answer at the start of the next frame. A real service never answers inside the call, and
/// the game must not come to rely on one that does.
void AnswerLater(std::function<void()> answer);

} // namespace lorimel
