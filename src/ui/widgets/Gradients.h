/// Effects that replace the colours of the graphic beside them.
#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace lorimel {

/// From left to right, or from bottom to top, which wins when both are asked for. Its span takes in the pivot.
class ColorGradient final : public MeshEffect {
    LORIMEL_DESCRIBE(ColorGradient, Component, leftColor, rightColor, topColor, bottomColor, isHorizon, isVertical)

public:
    void ModifyMesh(UiMesh& mesh) override;

    Color leftColor;
    Color rightColor;
    Color topColor;
    Color bottomColor;
    bool isHorizon = true;
    bool isVertical = true;
};

/// From the bottom or the left of the mesh to its other side, shifted by a part of that way. The shaded copy is drawn
/// over the graphic as it was.
class UIGradient final : public MeshEffect {
    LORIMEL_DESCRIBE(UIGradient, Component, GradientType, Offset, StartColor, EndColor)

public:
    enum class Direction { Vertical, Horizontal };

    void ModifyMesh(UiMesh& mesh) override;

    Direction GradientType = Direction::Vertical;
    float Offset = 0;
    Color StartColor;
    Color EndColor = Color::Black();
};

LORIMEL_ENUM(UIGradient::Direction, Vertical, Horizontal)

} // namespace lorimel
