/*
 * Flattens meshes into one list of triangles and sorts it into a tree of boxes, stored as a plain
 * array in the order a walk visits them. Divide builds the tree by reordering triangles_ in place,
 * so each box covers one unbroken range. Cast runs through the array without a stack: it steps on
 * after a hit box and jumps to `skip` after a missed one.
 */
#include "pack/models/RayScene.h"

namespace lorimel::pack {

RayScene::RayScene(const std::vector<const MeshData*>& meshes)
{
    for (const MeshData* mesh : meshes) {
        for (std::size_t slot = 0; slot < mesh->submeshes.size(); ++slot) {
            const std::vector<std::uint32_t>& indices = mesh->submeshes[slot];
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const std::array corners{indices[i], indices[i + 1], indices[i + 2]};
                const Vec3 a = mesh->positions[corners[0]];
                triangles_.push_back(
                    {a, mesh->positions[corners[1]] - a, mesh->positions[corners[2]] - a, mesh, slot, corners});
            }
        }
    }
    // Divide reads the first triangle, so an empty scene gets no boxes and Cast finds nothing in
    // it.
    if (!triangles_.empty())
        Divide(0, triangles_.size());
}

void RayScene::Divide(std::size_t first, std::size_t count)
{
    constexpr std::size_t kLeafSize = 4;
    const std::span<Triangle> part{triangles_.data() + first, count};
    Box box{part.front().origin, part.front().origin};
    for (const Triangle& triangle : part) {
        for (const Vec3& corner :
             {triangle.origin, triangle.origin + triangle.edgeB, triangle.origin + triangle.edgeC}) {
            box.min = glm::min(box.min, corner);
            box.max = glm::max(box.max, corner);
        }
    }
    // An index rather than a reference, since the recursion below grows boxes_. With 8 triangles,
    // box 0 holds the leaves 1 and 2, and the skips become 3, 2 and 3.
    const std::size_t index = boxes_.size();
    boxes_.push_back({box.min, box.max, first, count <= kLeafSize ? count : 0});

    if (count > kLeafSize) {
        const Vec3 size = box.max - box.min;
        const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
        // Puts the half with the lower centres first without a full sort, which is all that the
        // two ranges below need.
        std::nth_element(part.begin(), part.begin() + count / 2, part.end(),
                         [axis](const Triangle& a, const Triangle& b) { return a.Centre()[axis] < b.Centre()[axis]; });
        Divide(first, count / 2);
        Divide(first + count / 2, count - count / 2);
    }
    boxes_[index].skip = boxes_.size();
}

std::optional<RayScene::Hit> RayScene::Cast(Vec3 origin, Vec3 direction, float reach) const
{
    // The tiny addend keeps a ray that runs along an axis from dividing by zero.
    const Vec3 perUnit = 1.0f / (direction + 1e-12f);
    std::optional<Hit> nearest;
    for (std::size_t index = 0; index < boxes_.size();) {
        const Box& box = boxes_[index];
        const Vec3 toMin = (box.min - origin) * perUnit;
        const Vec3 toMax = (box.max - origin) * perUnit;
        const Vec3 enter = glm::min(toMin, toMax);
        const Vec3 leave = glm::max(toMin, toMax);
        // The ray misses the box if it enters on one axis after it has left on another. As `reach`
        // shrinks with each hit, boxes behind the nearest hit are passed over too.
        if (std::max({enter.x, enter.y, enter.z, 0.0f}) > std::min({leave.x, leave.y, leave.z, reach})) {
            index = box.skip;
            continue;
        }
        ++index;

        // Inner boxes have a triangleCount of 0, so the loop does work in leaves only.
        for (const Triangle& triangle : std::span{triangles_}.subspan(box.firstTriangle, box.triangleCount)) {
            const Vec3 across = glm::cross(direction, triangle.edgeC);
            const float facing = glm::dot(triangle.edgeB, across);
            const Vec3 offset = origin - triangle.origin;
            const Vec3 along = glm::cross(offset, triangle.edgeB);
            if (facing == 0)
                continue;
            // `b` and `c` are the weights of the second and third corner; the point lies inside
            // the triangle if neither is negative and their sum is at most 1.
            const float b = glm::dot(offset, across) / facing;
            const float c = glm::dot(direction, along) / facing;
            const float distance = glm::dot(triangle.edgeC, along) / facing;
            if (b >= 0 && c >= 0 && b + c <= 1 && distance > 0 && distance < reach) {
                reach = distance;
                nearest = Hit{distance, facing < 0, triangle.mesh, triangle.slot, triangle.corners, {1 - b - c, b, c}};
            }
        }
    }
    return nearest;
}

} // namespace lorimel::pack
