#pragma once

#include <string>

namespace lorimel {

/// Shows a message in a box of the desktop's and waits until the player closes it. It needs no window of the game's,
/// so it can say why there is none. Without a display, or where the game runs headless by request
/// (SDL_VIDEODRIVER=offscreen or dummy), it shows nothing and returns at once.
void ShowMessageBox(const std::string& title, const std::string& message);

} // namespace lorimel
