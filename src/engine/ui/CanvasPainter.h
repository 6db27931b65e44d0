#pragma once

#include "engine/ui/Appearance.h"

namespace lorimel {

class Canvas;
class DrawList;
class Graphic;
class SceneObject;

/// Puts a canvas's graphics into a draw list, parents behind their children.
class CanvasPainter {
public:
    static void Paint(const Canvas& canvas, DrawList& list);

private:
    CanvasPainter(const Canvas& canvas, DrawList& list);

    void PaintTree(const SceneObject& object, Appearance appearance);
    void PaintChildren(const SceneObject& object, const Appearance& appearance);
    void PaintGraphic(Graphic& graphic, const Appearance& appearance);

    DrawList& list_;
    float pixelsPerWorldUnit_;
};

} // namespace lorimel
