/// Opening addresses outside the game. The desktop opens none: it records each, and says so on screen.
#pragma once

#include <string>
#include <vector>

namespace lorimel::Links {

void Open(const std::string& url);
/// The game's own page in the store.
void OpenStorePage();

/// In the order asked for.
const std::vector<std::string>& Opened();

} // namespace lorimel::Links
