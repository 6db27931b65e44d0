#pragma once

#include <memory>

namespace lorimel {

struct GlTarget;

/// A layer of developer tools over the game: on the window, and in captured pictures.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Null unless one was installed.
    static Overlay* Current();
    static void Install(std::unique_ptr<Overlay> overlay);

    /// Once a frame, before the game sees the input; `Input::Withhold` keeps it from the game. Needs no device.
    virtual void Update() = 0;
    /// While it is, every frame is drawn.
    virtual bool IsVisible() const = 0;
    /// Over the finished frame. It must leave depth testing and face culling off.
    virtual void Draw(const GlTarget& screen) = 0;
};

} // namespace lorimel
