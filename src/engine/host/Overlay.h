#pragma once

union SDL_Event;
struct SDL_Window;

namespace lorimel {

/// A layer of developer tools over the game's window, with its own input and drawing.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Once, while the window's OpenGL ES context is current. It is destroyed before that context is.
    virtual void Attach(SDL_Window* window, void* glContext) = 0;
    /// Sees every event first; true keeps a pointer or key event from the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    /// While it is, every frame is drawn.
    virtual bool IsVisible() const = 0;
    /// Over the finished frame. It must leave depth testing and face culling off.
    virtual void Draw() = 0;
};

} // namespace lorimel
