/*
 * Grows a mesh by appending points and the triangles that join them. Each triangle is wound by its
 * corners' normals, so points must be complete before they are joined. AddSmoothGrid estimates
 * those normals from positions and hands the rest to AddGrid. AddBackSide and Transform act on
 * everything gathered so far, so their place among the calls matters.
 */
#include "pack/models/Surface.h"

#include <glm/gtx/spline.hpp>

namespace lorimel::pack {

void Surface::AddGrid(int columns, int rows, const std::function<Point(int, int)>& pointAt)
{
    // Indices count from the points already present, so one surface can take several grids.
    const auto first = static_cast<std::uint32_t>(points.size());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            points.push_back(pointAt(column, row));
    }
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 3 columns, the quad at row 0, column 1 has corner 1 and becomes triangles 1, 2,
            // 5 and 1, 5, 4.
            const std::uint32_t corner = first + row * columns + column;
            AddTriangle(corner, corner + 1, corner + columns + 1);
            AddTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
}

void Surface::AddSmoothGrid(int columns, int rows, const std::function<Vec3(float, float)>& positionAt)
{
    AddGrid(columns, rows, [&](int column, int row) {
        constexpr float kStep = 0.01f;
        // Needs at least two columns and two rows, or this divides by zero.
        const float u = static_cast<float>(column) / (columns - 1);
        const float v = static_cast<float>(row) / (rows - 1);
        // Measured a little inside, where a pointed end still has a direction.
        const Vec2 at = glm::clamp(Vec2{u, v}, 2 * kStep, 1 - 2 * kStep);
        const Vec3 along = positionAt(at.x + kStep, at.y) - positionAt(at.x - kStep, at.y);
        const Vec3 across = positionAt(at.x, at.y + kStep) - positionAt(at.x, at.y - kStep);
        return Point{positionAt(u, v), Normalized(glm::cross(along / kStep, across / kStep))};
    });
}

void Surface::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const Vec3 face = glm::cross(points[b].position - points[a].position, points[c].position - points[a].position);
    // The cross product is twice the triangle's area. Where a grid row shrinks to a point, its
    // flat triangles end here, though their points stay.
    if (glm::length(face) < 1e-9f)
        return;
    const bool frontwards = glm::dot(face, points[a].normal + points[b].normal + points[c].normal) >= 0;
    triangles.push_back(frontwards ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Surface::AddBackSide()
{
    constexpr float kThickness = 0.003f;
    // Taken before the copies are appended, so that adding it to a front index gives the matching
    // back point.
    const auto count = static_cast<std::uint32_t>(points.size());
    for (const Point& front : std::vector{points})
        points.push_back({front.position - front.normal * kThickness, -front.normal});
    for (const auto& [a, b, c] : std::vector{triangles})
        triangles.push_back({a + count, c + count, b + count});
}

void Surface::Transform(const Mat4& matrix)
{
    // The inverse transpose keeps normals perpendicular under uneven scaling; the matrix must be
    // invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3{matrix}));
    for (Point& point : points)
        point = {matrix * Vec4{point.position, 1}, Normalized(forNormals * point.normal)};
    // A mirroring matrix turns the winding inside out, so two corners are swapped back.
    if (glm::determinant(matrix) < 0) {
        for (Triangle& triangle : triangles)
            std::swap(triangle[1], triangle[2]);
    }
}

std::vector<Vec3> SmoothCurve(const std::vector<Vec3>& points, int steps, bool closed)
{
    const int count = static_cast<int>(points.size());
    // Neighbours past an end wrap round when closed and repeat the end point when open. An open
    // curve needs at least one point: 3 points in 4 steps give 9, or 12 when closed.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    std::vector<Vec3> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        for (int step = 0; step < steps; ++step)
            curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(step) / steps));
    }
    if (!closed)
        curve.push_back(points.back());
    return curve;
}

} // namespace lorimel::pack
