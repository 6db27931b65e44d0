#pragma once

#include "engine/render/Screen.h"

#include <memory>
#include <optional>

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
///
/// The size that the window system has really granted is the one truth: the screen is laid out for it and the
/// pointer is mapped through it, whatever SDL believes after asking for another.
class Window {
public:
    /// Where a pointer event at `point`, in the window's units from the top left, lies on a screen of `pixels`.
    static Vec2 ScreenPointOf(glm::ivec2 point, glm::ivec2 windowUnits, Vec2 pixels);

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
    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);

    std::unique_ptr<GlContext> context_;
    int swapInterval_ = -1;
    /// The granted size in the units of pointer events.
    glm::ivec2 units_{Screen::kDefaultWidth, Screen::kDefaultHeight};
    /// Frames in which a window manager may still grant or refuse a change of size that SDL has already announced.
    int framesToSettle_ = 0;
    /// Where the window was before it was made to cover the screen by hand, on a display without a window manager.
    struct Placement {
        glm::ivec2 position;
        glm::ivec2 size;
    };
    std::optional<Placement> windowedBeforeCovering_;
};

} // namespace lorimel
