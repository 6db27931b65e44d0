/*
 * Recolours a mesh by where each vertex lies along one axis. ColorGradient overwrites the colours
 * in place, while UIGradient shades a copy and adds its quads to the mesh.
 */
#include "ui/widgets/Gradients.h"

#include "engine/render/Bounds.h"
#include "engine/ui/graphics/UiMesh.h"

#include <utility>

namespace lorimel {

namespace {

/// `span` is widened to the whole mesh.
void Shade(UiMesh& mesh, Bounds span, int axis, Color from, Color to, float offset)
{
    for (const Vertex& vertex : mesh.Vertices())
        span.Include(vertex.position);
    // The offset lowers the fraction: a vertex halfway along, with an offset of 0.2, takes the
    // colour at 0.3.
    for (Vertex& vertex : mesh.Vertices())
        vertex.color =
            Color32{Lerp(from, to, InverseLerp(span.min[axis], span.max[axis], vertex.position[axis]) - offset)};
}

} // namespace

void ColorGradient::ModifyMesh(UiMesh& mesh)
{
    // Because the span starts at the origin, a mesh from 20 to 100 begins at 0.2 of the gradient.
    const Bounds pivot{kZero, kZero};
    if (isVertical)
        Shade(mesh, pivot, 1, bottomColor, topColor, 0);
    else if (isHorizon)
        Shade(mesh, pivot, 0, leftColor, rightColor, 0);
}

void UIGradient::ModifyMesh(UiMesh& mesh)
{
    constexpr std::size_t kQuad = 4;
    UiMesh shaded = mesh;
    Shade(shaded, {}, GradientType == Direction::Vertical ? 1 : 0, StartColor, EndColor, Offset);

    // The shaded copy is laid over the graphic, which stays beneath it.
    const std::span<const Vertex> vertices = std::as_const(shaded).Vertices();
    // Reads from the copy, since AddQuad extends the mesh. A run of 10 vertices yields two quads,
    // and its last 2 are skipped.
    for (const UiMesh::Run& run : shaded.Runs()) {
        for (std::size_t first = run.first; first + kQuad <= run.first + run.count; first += kQuad)
            mesh.AddQuad(run.texture, {vertices[first], vertices[first + 1], vertices[first + 2], vertices[first + 3]});
    }
}

} // namespace lorimel
