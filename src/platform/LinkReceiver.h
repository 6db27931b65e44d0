#pragma once

#include <functional>
#include <string>

namespace lorimel::LinkReceiver {

/// Hears, on the next frame, the link that the game was opened with (`--link`), and the text after its "?".
void OnLinkActivated(std::function<void(const std::string& uri, const std::string& rawQuery)> handler);

} // namespace lorimel::LinkReceiver
