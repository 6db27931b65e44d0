#include "engine/host/MessageBox.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

namespace lorimel {

void ShowMessageBox(const std::string& title, const std::string& message)
{
    // A box on a display that nobody watches would wait for ever.
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view{driver} == "offscreen" || std::string_view{driver} == "dummy"))
        return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

} // namespace lorimel
