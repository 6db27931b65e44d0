#include "engine/host/Window.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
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

    const unsigned flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    context_ =
        GlContext::OnDisplay(std::string{Application::ProductName()}.c_str(), options.width, options.height, flags);
    SDL_SetWindowMinimumSize(context_->SdlWindow(), kSmallestWidth, kSmallestHeight);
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
        ToggleFullscreen();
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

void Window::MovePointer(int x, int y)
{
    glm::ivec2 size{1, 1};
    SDL_GetWindowSize(context_->SdlWindow(), &size.x, &size.y);
    const Vec2 share = (Vec2(x, y) + 0.5f) / Vec2(size);
    Input::MovePointer(Vec2{share.x, 1 - share.y} * Screen::Size());
}

void Window::ReadSize()
{
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(context_->SdlWindow(), &width, &height);
    if (Screen::Size() != Vec2(width, height))
        Log::Info("The window is {} x {} pixels", width, height);
    Screen::SetSize(width, height);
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

void Window::ToggleFullscreen()
{
    const bool isFullscreen = SDL_GetWindowFlags(context_->SdlWindow()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(context_->SdlWindow(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

} // namespace lorimel
