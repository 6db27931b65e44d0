#pragma once

#include <any>
#include <vector>

namespace lorimel {

/// What a window is opened with. Each window says what it expects.
using IntentData = std::vector<std::any>;

} // namespace lorimel
