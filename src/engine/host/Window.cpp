#include "engine/host/Window.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/WindowSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/gl/GlContext.h"

#include <SDL.h>
#include <malloc.h>

#include <utility>

namespace lorimel {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kUsualRefreshRate = 60;
/// Long enough for a window manager to answer a request for another size.
constexpr int kFramesToSettle = 60;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Enter},
    {SDLK_KP_ENTER, Key::Enter},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_w, Key::W},
    {SDLK_a, Key::A},
    {SDLK_s, Key::S},
    {SDLK_d, Key::D},
    {SDLK_q, Key::Q},
    {SDLK_e, Key::E},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_BACKQUOTE, Key::Backquote},
    {SDLK_F1, Key::F1},
    {SDLK_F11, Key::F11},
};

void FeedKey(const SDL_KeyboardEvent& event)
{
    const auto* found = std::ranges::find(kKeys, event.keysym.sym, &std::pair<SDL_Keycode, Key>::first);
    if (found == std::end(kKeys))
        return;
    const Key key = found->second;
    if (event.state == SDL_RELEASED)
        Input::ReleaseKey(key);
    // A held back key would close one window after another.
    else if (!event.repeat || key != Key::Escape)
        Input::PressKey(key);
}

/// A window's pictures and bundles come in blocks of megabytes that live for a scene. Left to itself, the allocator
/// learns from the first of them to be freed to keep all later ones in its heaps, where a scene that has gone still
/// holds the memory after it; and each of the software renderer's threads would have a heap of its own.
void KeepLargeBlocksApart()
{
    constexpr int kLargeBlockBytes = 128 * 1024;
    constexpr int kHeaps = 2;
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBlockBytes);
    mallopt(M_ARENA_MAX, kHeaps);
}

} // namespace

Window::Window(const WindowOptions& options)
{
    KeepLargeBlocksApart();
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    // The full screen is asked for once the window is there, in the same way as by F11, since a display without a
    // window manager would leave a window that was made for the full screen at its first size.
    const unsigned flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    context_ =
        GlContext::OnDisplay(std::string{Application::ProductName()}.c_str(), options.width, options.height, flags);
    SDL_SetWindowMinimumSize(context_->SdlWindow(), kSmallestWidth, kSmallestHeight);
    if (options.fullscreen)
        SetFullscreen(true);
    ReadSize();
    Graphics::Open();
    AudioDevice::Open();
}

Window::~Window()
{
    AudioDevice::Close();
    Graphics::Close();
}

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    if (framesToSettle_ > 0) {
        --framesToSettle_;
        ReadSize();
    }
    ApplySettings();
}

bool Window::Present()
{
    if (!Graphics::PrepareFrame())
        return false;

    Graphics::DrawFrame();
    SDL_GL_SwapWindow(context_->SdlWindow());
    return true;
}

int Window::RefreshRate() const
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(context_->SdlWindow()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT)
        Application::Quit();
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window);
    else if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat)
        SetFullscreen(!IsFullscreen());
    else
        FeedInput(event);
}

void Window::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        Input::ReleasePointer();
        Application::SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        Application::SetPaused(false);
        Graphics::Invalidate();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Application::SetFocused(event.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // SDL announces the size that it asked for before the window manager has answered, and then stays silent
        // if the answer is that size after all.
        framesToSettle_ = kFramesToSettle;
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        ReadSize();
        Graphics::Invalidate();
        break;
    default:
        break;
    }
}

void Window::FeedInput(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        MovePointer(event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            break;
        MovePointer(event.button.x, event.button.y);
        if (event.button.state == SDL_PRESSED)
            Input::PressPointer();
        else
            Input::ReleasePointer();
        break;
    case SDL_MOUSEWHEEL:
        Input::TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        FeedKey(event.key);
        break;
    case SDL_TEXTINPUT:
        Input::TypeText(event.text.text);
        break;
    default:
        break;
    }
}

Vec2 Window::ScreenPointOf(glm::ivec2 point, glm::ivec2 windowUnits, Vec2 pixels)
{
    const Vec2 share = (Vec2(point) + 0.5f) / Vec2(glm::max(windowUnits, glm::ivec2{1}));
    return Vec2{share.x, 1 - share.y} * pixels;
}

void Window::MovePointer(int x, int y)
{
    Input::MovePointer(ScreenPointOf({x, y}, units_, Screen::Size()));
}

void Window::ReadSize()
{
    SDL_Window* window = context_->SdlWindow();
    glm::ivec2 units{1, 1};
    glm::ivec2 pixels{1, 1};
    SDL_GetWindowSize(window, &units.x, &units.y);
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    if (const std::optional<glm::ivec2> granted = WindowSystem::GrantedSize(window); granted && *granted != units) {
        // The pixels of a high-density screen stay in their proportion to the window's units.
        pixels = *granted * glm::max(pixels, glm::ivec2{1}) / glm::max(units, glm::ivec2{1});
        units = *granted;
    }
    units_ = glm::max(units, glm::ivec2{1});
    if (Screen::Size() != Vec2(pixels))
        Log::Info("The window is {} x {} pixels", pixels.x, pixels.y);
    Screen::SetSize(pixels.x, pixels.y);
    Screen::SetRefreshRate(RefreshRate());
}

void Window::ApplySettings()
{
    const int swapInterval = QualitySettings::VSyncCount() > 0 ? 1 : 0;
    if (std::exchange(swapInterval_, swapInterval) != swapInterval)
        SDL_GL_SetSwapInterval(swapInterval);

    // SDL ignores these when nothing changes.
    if (Screen::NeverSleeps() && !Application::IsPaused())
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Window::IsFullscreen() const
{
    return windowedBeforeCovering_ || (SDL_GetWindowFlags(context_->SdlWindow()) & SDL_WINDOW_FULLSCREEN);
}

void Window::SetFullscreen(bool fullscreen)
{
    SDL_Window* window = context_->SdlWindow();
    framesToSettle_ = kFramesToSettle;
    if (windowedBeforeCovering_ && !fullscreen) {
        const Placement before = *std::exchange(windowedBeforeCovering_, std::nullopt);
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, before.size.x, before.size.y);
        SDL_SetWindowPosition(window, before.position.x, before.position.y);
    } else if (fullscreen && !WindowSystem::HasWindowManager(window)) {
        // Nobody would answer a request for the full screen, but nobody stands in the way of a window that covers it.
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) != 0)
            return;
        Placement before;
        SDL_GetWindowPosition(window, &before.position.x, &before.position.y);
        SDL_GetWindowSize(window, &before.size.x, &before.size.y);
        windowedBeforeCovering_ = before;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    } else if (!windowedBeforeCovering_) {
        SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}

} // namespace lorimel
