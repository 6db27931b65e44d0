#include "ui/widgets/Gradients.h"

#include "engine/render/Bounds.h"
#include "engine/ui/graphics/UiMesh.h"

namespace lorimel {

namespace {

/// `span` is widened to the whole mesh.
void Shade(UiMesh& mesh, Bounds span, int axis, Color from, Color to, float offset)
{
    for (const Vertex& vertex : mesh.Vertices())
        span.Include(vertex.position);
    for (Vertex& vertex : mesh.Vertices())
        vertex.color =
            Color32{Lerp(from, to, InverseLerp(span.min[axis], span.max[axis], vertex.position[axis]) - offset)};
}

} // namespace

void ColorGradient::ModifyMesh(UiMesh& mesh)
{
    const Bounds pivot{kZero, kZero};
    if (isVertical)
        Shade(mesh, pivot, 1, bottomColor, topColor, 0);
    else if (isHorizon)
        Shade(mesh, pivot, 0, leftColor, rightColor, 0);
}

void UIGradient::ModifyMesh(UiMesh& mesh)
{
    Shade(mesh, {}, GradientType == Direction::Vertical ? 1 : 0, StartColor, EndColor, Offset);
}

} // namespace lorimel
