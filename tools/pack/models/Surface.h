#pragma once

#include "engine/core/Math.h"

#include <array>
#include <functional>
#include <vector>

namespace lorimel::pack {

/// The skin of one shape, before it is placed and painted.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    using Triangle = std::array<std::uint32_t, 3>;

    /// A sheet of `columns` by `rows` points, joined into quads.
    void AddGrid(int columns, int rows, const std::function<Point(int column, int row)>& pointAt);

    /// The same for a sheet that gives positions only. Its front is where columns, crossed with rows, point.
    void AddSmoothGrid(int columns, int rows, const std::function<Vec3(float u, float v)>& positionAt);

    /// Wound to face the way of its corners' normals; dropped when it has no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Makes a thin sheet visible from behind.
    void AddBackSide();

    void Transform(const Mat4& matrix);

    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

/// A curve through every one of `points`, in `steps` pieces from each to the next.
std::vector<Vec3> SmoothCurve(const std::vector<Vec3>& points, int steps, bool closed);

} // namespace lorimel::pack
