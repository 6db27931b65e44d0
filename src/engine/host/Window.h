#pragma once

#include "engine/render/Screen.h"

#include <memory>

union SDL_Event;
struct SDL_WindowEvent;

namespace lorimel {

class GlContext;

struct WindowOptions {
    /// In the desktop's units, which on a high-density screen are several pixels each.
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    bool fullscreen = false;
};

/// The game's window. It keeps `Screen`, `Input` and the application's pause and focus up to date, and is the
/// graphics device for as long as it lives. F11 switches to and from the full screen.
class Window {
public:
    /// Throws, in words meant for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options = {});
    ~Window();

    /// Takes in all that has happened.
    void PumpEvents();
    /// Draws and shows the frame, unless it would look like the last. True when it did.
    bool Present();

    /// Frames a second that the display shows.
    int RefreshRate() const;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FeedInput(const SDL_Event& event);
    /// Takes a point in the desktop's units from the top left.
    void MovePointer(int x, int y);
    void ReadSize();
    void ApplySettings();
    void ToggleFullscreen();

    std::unique_ptr<GlContext> context_;
    int swapInterval_ = -1;
};

} // namespace lorimel
