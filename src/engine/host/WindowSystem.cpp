/*
 * Asks the X server itself about a window, rather than relying on SDL's record of it: what size it
 * has and whether a window manager is present. Under any other video driver the answers are no
 * size and true, which keeps `Window` on SDL's ordinary path.
 */
#include "engine/host/WindowSystem.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace lorimel {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
const SDL_SysWMinfo* X11Info(SDL_Window* window, SDL_SysWMinfo& info)
{
    // SDL checks this version before it fills the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return nullptr;
    return &info;
}
#endif

} // namespace

std::optional<glm::ivec2> WindowSystem::GrantedSize(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (const SDL_SysWMinfo* x11 = X11Info(window, info)) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(x11->info.x11.display, x11->info.x11.window, &attributes) && attributes.width > 0)
            return glm::ivec2{attributes.width, attributes.height};
    }
#endif
    return std::nullopt;
}

bool WindowSystem::HasWindowManager(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    const SDL_SysWMinfo* x11 = X11Info(window, info);
    if (!x11)
        return true;
    // A window manager that follows the desktop's conventions names a window of its own on the root.
    Display* display = x11->info.x11.display;
    // True looks the name up without creating it; None means that no client has ever used it on
    // this server.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                          &format, &count, &left, &data);
    // A missing property also gives Success, but with type None and count 0, so all three are
    // checked.
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    if (data)
        XFree(data);
    return found;
#else
    (void)window;
    return true;
#endif
}

} // namespace lorimel
