/// A dialog's board that grows to hold its message: one too long for the board at the smallest size of its text, as a
/// message that names a long path is, makes the board wider and then taller, as far as the screen allows, so that all
/// of it can be read. The message grows with the board, and the rest of the window moves with the nearer edge.
#pragma once

#include "engine/core/Math.h"
#include "engine/object/Handle.h"

#include <vector>

namespace lorimel {

class LabelBase;
class RectTransform;
class SceneObject;

class MessageFit {
public:
    /// `board` and the message lie in `window`, the message on the board or beside it.
    MessageFit(SceneObject& window, SceneObject& board, LabelBase& message);

    /// Back to the template's size, and then as large as the message needs.
    void Fit();

    /// Room left between the board and the screen's edges.
    static constexpr float kScreenMargin = 24;
    /// The widest board, so that lines stay short enough to read on a wide screen.
    static constexpr float kWidest = 1100;

private:
    struct Placed {
        Handle<RectTransform> rect;
        Vec2 at;
    };

    void Grow(Vec2 by);

    Handle<RectTransform> window_;
    Handle<RectTransform> board_;
    Handle<LabelBase> message_;
    Vec2 boardSize_;
    Vec2 messageSize_;
    bool messageStretches_;
    std::vector<Placed> beside_;
};

} // namespace lorimel
