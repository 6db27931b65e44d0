/*
 * Turns two lists of walls into one mesh, adding vertical walls, then horizontal ones, then the
 * caps at their free ends. Each rebuild replaces the whole mesh, so empty lists leave nothing to
 * draw.
 */
#include "match/board/outline/BorderRenderer.h"

#include "match/board/Project.h"
#include "match/board/outline/QuadMesh.h"

namespace lorimel {
namespace {

Rect Upright(Rect fromTop)
{
    // A rectangle from 0.1 to 0.4 below the top gets y 0.6 and height 0.3.
    return {fromTop.x, 1 - fromTop.Max().y, fromTop.width, fromTop.height};
}

Rect UpsideDown(Rect fromTop)
{
    // Starts from the other edge and runs backwards: the same rectangle gets y 0.9 and height
    // -0.3.
    return {fromTop.x, 1 - fromTop.y, fromTop.width, -fromTop.height};
}

bool Holds(const std::vector<int2>& list, int2 point)
{
    return std::ranges::find(list, point) != list.end();
}

void CollectEnds(const std::vector<int2>& walls, int2 along, std::vector<int2>& ends)
{
    // A wall runs from its point to the next one along. Horizontal walls at (2, 0) and (3, 0) have
    // their ends at (2, 0) and (4, 0).
    for (const int2 wall : walls) {
        if (!Holds(walls, wall - along) && !Holds(ends, wall))
            ends.push_back(wall);
        if (!Holds(walls, wall + along) && !Holds(ends, wall + along))
            ends.push_back(wall + along);
    }
}

} // namespace

void BorderRenderer::Rebuild(const std::vector<int2>& verticalBorders, const std::vector<int2>& horizontalBorders)
{
    QuadMesh mesh;
    const auto add = [&](const std::vector<int2>& points, Vec2 offset, Vec2 scale, Rect uv) {
        if (scale.x == 0 || scale.y == 0)
            return;
        for (const int2 point : points)
            mesh.Add(RectAround((point.ToVec2() + offset) * Project::slot_offset, scale * Project::slot_offset), uv);
    };
    add(verticalBorders, vBorderOffset + Vec2{0, 0.5f}, vBorderScale, UpsideDown(vB));
    add(horizontalBorders, hBorderOffset + Vec2{0.5f, 0}, hBorderScale, Upright(hB));
    if (corners) {
        // Both directions share this list, so a point where two walls end gets one cap.
        std::vector<int2> ends;
        CollectEnds(horizontalBorders, int2::right, ends);
        CollectEnds(verticalBorders, int2::up, ends);
        add(ends, cornerOffset, cornerScale, Upright(cR));
    }
    std::move(mesh).ShowOn(Owner(), "_BRMesh", sorting);
}

} // namespace lorimel
