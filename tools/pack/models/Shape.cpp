/*
 * Builds the surface of one described shape around its own origin. Shape::Build checks the shared
 * fields and picks the builder for the first kind that is set. Balls, cylinders, lathes and tori
 * are all profiles turned by Revolve; WithNormals and Arc supply the profiles' points and normals.
 * Extrusions reuse WithNormals for their rim and close the ends with AddCap, while the remaining
 * kinds evaluate a grid directly.
 */
#include "pack/models/Shape.h"

#include <numeric>
#include <stdexcept>

namespace lorimel::pack {
namespace {

constexpr int kCurveSteps = 3;
/// Outlines that turn more sharply than this, as a cosine, keep a crease.
constexpr float kCreaseCosine = 0.6f;

// A length of 1 with a longest piece of 0.3 gives 4 pieces; a length of 0 still gives 1, so
// callers can divide by the result.
int Pieces(float length, float longest)
{
    return std::max(1, CeilToInt(length / longest));
}

// A given count wins. Otherwise it grows with the root of the radius, so small shapes stay round:
// 0.04 gives 12 sides and 0.25 gives 23.
int SidesFor(const Shape& shape, float radius)
{
    return shape.sides > 0 ? shape.sides : std::clamp(RoundToInt(5 + 36 * std::sqrt(radius)), 8, 40);
}

Vec2 OnCircle(float degrees)
{
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

/// Where vertices lie along one axis of a box: close together in the rounded edges, a cell apart between them.
std::vector<float> BoxStops(float half, float round, float cell)
{
    const float inner = half - round;
    std::vector<float> edge;
    // Box later bends these stops onto the rounding. The stop at tan(22.5°) lands halfway round a
    // face's share of the edge, and the one at `half` lands at 45°, where the neighbouring face
    // takes over.
    if (round > 0.04f)
        edge.push_back(inner + round * std::tan(kPi / 8));
    if (round > 0)
        edge.push_back(half);

    // Ascending and symmetric: a half of 0.5, a round of 0.1 and a cell of 1 give -0.5, -0.441,
    // -0.4, 0.4, 0.441 and 0.5.
    std::vector<float> stops;
    std::transform(edge.rbegin(), edge.rend(), std::back_inserter(stops), std::negate{});
    const int pieces = Pieces(2 * inner, cell);
    for (int i = 0; i <= pieces; ++i)
        stops.push_back(-inner + 2 * inner * i / pieces);
    stops.insert(stops.end(), edge.begin(), edge.end());
    return stops;
}

/// Swells a box towards the middle of its two largest faces, like a stuffed cushion.
void Puff(Surface::Point& point, Vec3 half, float puff)
{
    // The axis with the smallest extent; a cube puffs along y.
    const int thin = half.x < std::min(half.y, half.z) ? 0 : half.y <= half.z ? 1 : 2;
    const int u = (thin + 1) % 3;
    const int v = (thin + 2) % 3;
    const Vec3 at = point.position / half;
    // 1 in the middle of a face and 0 at its border, so the middle moves by the full `puff` while
    // the edges stay put and neighbouring faces still meet.
    const Vec3 dome = 1.0f - at * at;
    point.position[thin] += at[thin] * puff * dome[u] * dome[v];
    const float facing = std::abs(point.normal[thin]);
    // Tilts the normal by the slope of the dome, whose derivative along u is -2 * puff * at[u] /
    // half[u] * dome[v]. The side faces have no part along the thin axis and keep their normals.
    point.normal[u] += facing * 2 * puff * at[u] / half[u] * dome[v];
    point.normal[v] += facing * 2 * puff * at[v] / half[v] * dome[u];
    point.normal = Normalized(point.normal);
}

Surface Box(const Shape& shape, Vec3 size, Vec3 centre)
{
    // Kept above zero because Puff divides by it.
    const Vec3 half = glm::max(glm::abs(size) / 2.0f, 1e-4f);
    // No more than the smallest half, or BoxStops would get a negative inner length.
    const float round = std::min({shape.round, half.x, half.y, half.z});
    // A dome needs vertices to bend, so a puffed box splits its longest side, when unrounded, into
    // at least five.
    const float cell = shape.puff > 0 ? std::min(shape.cell, std::max({half.x, half.y, half.z}) / 2.5f) : shape.cell;
    Surface surface;
    for (int face = 0; face < 6; ++face) {
        const int axis = face / 2;
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        const std::vector<float> columns = BoxStops(half[u], round, cell);
        const std::vector<float> rows = BoxStops(half[v], round, cell);
        surface.AddGrid(std::ssize(columns), std::ssize(rows), [&](int column, int row) {
            Vec3 outward = kZero;
            outward[axis] = face % 2 ? 1 : -1;
            Vec3 onFace = outward * half;
            onFace[u] = columns[column];
            onFace[v] = rows[row];
            // The nearest point of a box shrunk by `round`; the surface lies `round` away from it.
            // With a half of 0.5 and a round of 0.1, the edge point (0.5, 0.5, 0) has its core at
            // (0.4, 0.4, 0) and moves in to about 0.471 on both axes. Without rounding the two
            // points coincide and give no direction, hence `outward`.
            const Vec3 core = glm::clamp(onFace, round - half, half - round);
            const Vec3 normal = round > 0 ? Normalized(onFace - core) : outward;
            Surface::Point point{core + normal * round, normal};
            Puff(point, half, shape.puff);
            // 1 at the bottom and `taper` at the top. Unclamped, as puffing can push points above
            // or below the box's own height. It applies before the centre is added, so the box
            // narrows about its own axis.
            const Vec2 narrowing = LerpUnclamped(Vec2{1}, shape.taper, point.position.y / size.y + 0.5f);
            point.position = point.position * Vec3{narrowing.x, 1, narrowing.y} + centre;
            return point;
        });
    }
    return surface;
}

/// A flat outline's points with their normals, which lie to the right of its way. A sharp corner appears twice.
std::vector<Surface::Point> WithNormals(const std::vector<Vec3>& outline, bool closed, float cell)
{
    // Needs at least two points. An open outline clamps the segment index, so its ends blend with
    // themselves; a closed one wraps round and finishes on its first position again, which closes
    // the grid made from it.
    const int count = static_cast<int>(outline.size());
    const auto normalOf = [&](int segment) {
        segment = closed ? (segment + count) % count : std::clamp(segment, 0, count - 2);
        const Vec3 way = outline[(segment + 1) % count] - outline[segment];
        return Normalized(Vec3{way.y, -way.x, 0});
    };
    const auto blend = [](Vec3 own, Vec3 other) {
        return glm::dot(own, other) > kCreaseCosine ? Normalized(own + other) : own;
    };

    std::vector<Surface::Point> points;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Surface::Point start{outline[i], blend(normalOf(i), normalOf(i - 1))};
        const Surface::Point end{outline[(i + 1) % count], blend(normalOf(i), normalOf(i + 1))};
        const int pieces = Pieces(glm::distance(start.position, end.position), cell);
        // Where two segments blend, the sum is the same from both sides, so the normals match and
        // the shared point is kept once. At a crease they differ, and both copies stay.
        const bool joined = !points.empty() && points.back().normal == start.normal;
        for (int step = joined ? 1 : 0; step < pieces; ++step)
            points.push_back(
                {Lerp(start.position, end.position, 1.0f * step / pieces), step ? normalOf(i) : start.normal});
        points.push_back(end);
    }
    return points;
}

/// Turns a profile of (radius, height) points, given from the bottom outwards and up, about the y axis.
Surface Revolve(const Shape& shape, const std::vector<Surface::Point>& profile)
{
    float widest = 0;
    for (const Surface::Point& point : profile)
        widest = std::max(widest, point.position.x);
    // A part turn gets its share of the sides: 24 for a full circle become 6 for an arc of 90. The
    // grid has one column more, so that a full turn ends on the position where it began.
    const int sides = std::max(2, RoundToInt(SidesFor(shape, widest) * shape.arc / 360));
    Surface surface;
    surface.AddGrid(sides + 1, std::ssize(profile), [&](int side, int row) {
        const Vec2 way = OnCircle(shape.arc * side / sides);
        const auto turn = [way](Vec3 flat) { return Vec3{flat.x * way.x, flat.y, flat.x * way.y}; };
        return Surface::Point{turn(profile[row].position), turn(profile[row].normal)};
    });
    return surface;
}

std::vector<Surface::Point> Arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int pieces)
{
    std::vector<Surface::Point> arc;
    for (int i = 0; i <= pieces; ++i) {
        const Vec2 way = OnCircle(Lerp(fromDegrees, toDegrees, 1.0f * i / pieces));
        arc.push_back({{centre + way * radius, 0}, {way, 0}});
    }
    return arc;
}

Surface Ball(Shape shape, Vec3 radii)
{
    // Settled from the real radii first, because Revolve sees a ball of radius 1 that is stretched
    // only afterwards. A radius of 0.25 gives 23 sides and 11 pieces from pole to pole.
    shape.sides = SidesFor(shape, std::max({radii.x, radii.y, radii.z}));
    Surface surface = Revolve(shape, Arc({0, 0}, 1, -90, 90, std::max(3, shape.sides / 2)));
    surface.Transform(glm::scale(Mat4{1}, radii));
    return surface;
}

Surface Cylinder(const Shape& shape)
{
    if (shape.cylinder.size() < 2 || shape.cylinder.size() > 3)
        throw std::invalid_argument("a cylinder is [radius, height] or [lower radius, upper radius, height]");
    const float lower = shape.cylinder.front();
    // With two numbers this is the first one again, so both radii are equal.
    const float upper = shape.cylinder[shape.cylinder.size() - 2];
    const float height = shape.cylinder.back();
    const float round = std::min({shape.round, lower / 2, upper / 2, height / 2});
    const int cornerPieces = round > 0.04f ? 4 : 1;
    // How far the wall's normal tilts upwards: radii of 1 and 0.5 over a height of 0.5 give 45
    // degrees. The lower corner's arc ends and the upper one's starts at this angle, so the
    // rounding runs into the wall without a crease.
    const float lean = glm::degrees(std::atan2(lower - upper, height));

    std::vector<Surface::Point> profile = WithNormals({kZero, {lower - round, 0, 0}}, false, shape.cell);
    const auto append = [&](const auto& more) { profile.insert(profile.end(), more.begin(), more.end()); };
    append(Arc({lower - round, round}, round, -90, lean, cornerPieces));
    const auto upperCorner = Arc({upper - round, height - round}, round, lean, 90, cornerPieces);
    // Reads the end of the lower corner from `profile`, so it has to follow that append. The whole
    // profile runs from the bottom's centre outwards, up the wall and back in to the top's centre.
    append(WithNormals({profile.back().position, upperCorner.front().position}, false, shape.cell));
    append(upperCorner);
    append(WithNormals({{upper - round, height, 0}, {0, height, 0}}, false, shape.cell));
    return Revolve(shape, profile);
}

std::vector<Vec3> Curve(const Shape& shape, const std::vector<Vec3>& points, bool closed)
{
    if (points.size() < (closed ? 3u : 2u))
        throw std::invalid_argument("the shape has too few points");
    return shape.smooth ? SmoothCurve(points, kCurveSteps, closed) : points;
}

Surface Tube(const Shape& shape)
{
    const std::vector<Vec3> path = Curve(shape, shape.tube, false);
    const int last = static_cast<int>(path.size()) - 1;
    const int sides = shape.sides > 0 ? shape.sides : SidesFor(shape, std::max(shape.radius.x, shape.radius.y)) - 2;

    // Each ring is turned as little as possible from the one before, so that the tube never twists.
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        // The direction between both neighbours, so a ring halves the bend at its point; the two
        // ends use their single segment.
        const Vec3 way = path[std::min(i + 1, last)] - path[std::max(i - 1, 0)];
        frames.push_back(LookRotation(way, frames.empty() ? kUp : frames.back() * kUp));
    }
    Surface surface;
    // One row for each path point and one more at each end, where the ring shrinks to a tip half a
    // radius beyond the path. With 5 points there are 7 rows: rows 0 and 1 both use point 0, rows
    // 5 and 6 both use point 4.
    surface.AddGrid(sides + 1, last + 3, [&](int side, int row) {
        const int i = std::clamp(row - 1, 0, last);
        const float radius = Lerp(shape.radius.x, shape.radius.y, 1.0f * i / last);
        const Vec3 local = row == 0 ? -kForward : row == last + 2 ? kForward : Vec3{OnCircle(360.0f * side / sides), 0};
        return Surface::Point{path[i] + frames[i] * (local * Vec3{radius, radius, radius / 2}), frames[i] * local};
    });
    return surface;
}

float Turn(Vec3 a, Vec3 b, Vec3 c)
{
    // Twice the signed area of the triangle, positive when a, b, c run anticlockwise.
    return glm::cross(b - a, c - a).z;
}

/// Fills an anticlockwise outline by cutting off one corner after another.
void AddCap(Surface& surface, const std::vector<Vec3>& outline, float z)
{
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), surface.points.size());
    for (const Vec3& point : outline)
        surface.points.push_back({{point.x, point.y, z}, {0, 0, z < 0 ? -1 : 1}});

    const auto at = [&](std::uint32_t index) { return surface.points[index].position; };
    // `misses` counts the corners passed since the last cut. Once a full round yields none, the
    // loop ends, so an outline that crosses itself cannot hold it for ever.
    for (std::size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i = (i + 1) % left.size()) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()];
        const std::uint32_t b = left[i];
        const std::uint32_t c = left[(i + 1) % left.size()];
        const auto inside = [&](std::uint32_t p) {
            // Points on the new edge from c to a count as inside, since the cut would run through
            // them; points on the two outer edges do not. Corner b drops out by the strict
            // comparisons.
            return Turn(at(a), at(b), at(p)) > 0 && Turn(at(b), at(c), at(p)) > 0 && Turn(at(c), at(a), at(p)) >= 0 &&
                   p != a && p != c;
        };
        ++misses;
        // A straight corner has a turn of 0 and is cut as well, or it would stay in the list.
        if (Turn(at(a), at(b), at(c)) >= 0 && std::none_of(left.begin(), left.end(), inside)) {
            surface.AddTriangle(a, b, c);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        }
    }
}

Surface Extrusion(const Shape& shape)
{
    std::vector<Vec3> outline = Curve(shape, shape.extrude, true);
    const std::size_t count = outline.size();
    float area = 0;
    for (std::size_t i = 0; i < count; ++i)
        area += Turn(kZero, outline[i], outline[(i + 1) % count]);
    // A negative area means a clockwise outline. It is reversed because the normals have to point
    // outwards and AddCap expects anticlockwise corners.
    if (area < 0)
        std::reverse(outline.begin(), outline.end());

    const float half = shape.depth / 2;
    const float round = std::min(shape.round, half);
    std::vector<Vec3> inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec3 in = Normalized(outline[i] - outline[(i + count - 1) % count]);
        const Vec3 way = Normalized(in + Normalized(outline[(i + 1) % count] - outline[i]));
        // Moves the corner inwards along its bisector, far enough that both edges shift by
        // `round`: a right angle with a round of 0.1 moves by 0.141. The floor of 0.5 limits sharp
        // corners to twice `round`.
        inset.push_back(outline[i] - Vec3{way.y, -way.x, 0} * round / std::max(glm::dot(in, way), 0.5f));
    }

    // The huge cell keeps edges undivided, so each rim position is exactly an outline point, which
    // the search for `corner` below relies on.
    const std::vector<Surface::Point> rim = WithNormals(outline, true, std::numeric_limits<float>::max());
    Surface surface;
    // The rows run from back to front: a depth of 0.2 and a round of 0.05 put them at z = -0.1,
    // -0.05, 0.05 and 0.1. The outer two follow the inset outline, where the caps join on.
    surface.AddGrid(std::ssize(rim), 4, [&](int column, int row) {
        const Vec3 facing = row < 2 ? -kForward : kForward;
        if (row == 1 || row == 2)
            return Surface::Point{rim[column].position + facing * (half - round), rim[column].normal};
        const auto corner = std::find(outline.begin(), outline.end(), rim[column].position) - outline.begin();
        return Surface::Point{inset.at(corner) + facing * half, facing};
    });
    AddCap(surface, inset, -half);
    AddCap(surface, inset, half);
    return surface;
}

Surface Curtain(const Shape& shape, Vec3 size)
{
    constexpr float kTieHeight = 0.35f;
    Surface surface;
    // The ungathered sides are straight from top to bottom and need few rows; gathering curves
    // them.
    surface.AddSmoothGrid(RoundToInt(shape.folds * 6) + 2, shape.gather != 0 ? 11 : 4, [&](float u, float v) {
        // The pull is 0.8 at the hem, 1 at the tie and 0 at the top, which stays spread out. A
        // `gather` of 0.8 squeezes the width at the tie from -0.5..0.5 to 0.3..0.5, and its sign
        // picks the side.
        const float tie =
            v < kTieHeight ? 0.8f + 0.2f * v / kTieHeight : std::cos(kPi / 2 * (v - kTieHeight) / (1 - kTieHeight));
        const float towards = shape.gather < 0 ? -0.5f : 0.5f;
        const float x = LerpUnclamped(u - 0.5f, towards, std::abs(shape.gather) * tie * tie);
        return size * Vec3{x, v - 1, std::sin(2 * kPi * shape.folds * u) * (0.5f - 0.2f * v)};
    });
    surface.AddBackSide();
    return surface;
}

Surface Leaf(const Shape& shape, Vec2 size)
{
    // The spine is an arc of radius size.x / bend, so a bend of zero is replaced by a slight one.
    const float bend = glm::radians(shape.bend == 0 ? 0.1f : shape.bend);
    Surface surface;
    surface.AddSmoothGrid(3, 7, [&](float u, float v) {
        // The width falls to zero at both ends. The floor of 0 matters there, as rounding can make
        // the sine slightly negative, and a fractional power of that is not a number.
        const float across = (u - 0.5f) * size.y * std::pow(std::max(std::sin(kPi * v), 0.0f), 0.7f);
        const Vec3 spine = Vec3{0, std::sin(bend * v), std::cos(bend * v) - 1} * size.x / bend;
        const Vec3 upperSide{0, std::sin(bend * v), std::cos(bend * v)};
        // Both edges rise from the spine by 0.35 of their distance, which folds the leaf
        // lengthwise into a shallow V.
        return spine + kRight * across + upperSide * std::abs(across) * 0.35f;
    });
    surface.AddBackSide();
    return surface;
}

Surface Sheet(const Shape& shape, Vec2 size)
{
    Surface surface;
    surface.AddSmoothGrid(Pieces(size.x, shape.cell) + 1, Pieces(size.y, shape.cell) + 1,
                          [&](float u, float v) { return Vec3{(0.5f - u) * size.x, (v - 0.5f) * size.y, 0}; });
    return surface;
}

} // namespace

Surface Shape::Build() const
{
    // Checked before any builder runs, since the cell sets how many vertices a length is split
    // into.
    if (cell < 0.01f || round < 0 || from.has_value() != to.has_value())
        throw std::invalid_argument("\"cell\" must be at least 0.01, \"round\" at least 0, and \"from\" needs \"to\"");
    if (box)
        return Box(*this, *box, kZero);
    // The two corners may come in any order, as the size is taken without its sign.
    if (from)
        return Box(*this, glm::abs(*to - *from), (*from + *to) / 2.0f);
    if (ball)
        return Ball(*this, *ball);
    if (!cylinder.empty())
        return Cylinder(*this);
    if (!lathe.empty())
        return Revolve(*this, WithNormals(Curve(*this, lathe, false), false, cell));
    // `x` is the radius of the ring and `y` that of its tube, whose full circle serves as the
    // profile.
    if (torus)
        return Revolve(*this, Arc({torus->x, 0}, torus->y, 0, 360, torus->y > 0.05f ? 12 : 6));
    if (!tube.empty())
        return Tube(*this);
    if (!extrude.empty())
        return Extrusion(*this);
    if (curtain)
        return Curtain(*this, *curtain);
    if (leaf)
        return Leaf(*this, *leaf);
    // A node that sets no kind gives an empty surface, which Model takes as a group without
    // geometry.
    return sheet ? Sheet(*this, *sheet) : Surface{};
}

} // namespace lorimel::pack
