#pragma once

#include "engine/core/Math.h"

#include <optional>

struct SDL_Window;

namespace lorimel {

/// What the desktop's window system itself says of a window. SDL keeps its own idea of a window's size, which at a
/// switch to the full screen is the size that it asked for, granted or not; where the system can be asked, this is
/// the size that the window really has.
class WindowSystem {
public:
    /// In the units of the window's pointer events; nothing where the system cannot be asked.
    static std::optional<glm::ivec2> GrantedSize(SDL_Window* window);

    /// False on a display where nobody answers a request for the full screen, so that the window must be made to
    /// cover the screen by hand.
    static bool HasWindowManager(SDL_Window* window);
};

} // namespace lorimel
