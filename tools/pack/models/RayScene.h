#pragma once

#include "engine/render/Mesh.h"

#include <optional>

namespace lorimel::pack {

/// Triangles in a tree of boxes, for finding what a ray meets first.
class RayScene {
public:
    struct Hit {
        float distance;
        bool fromBehind;
        const MeshData* mesh;
        std::size_t slot;
        std::array<std::uint32_t, 3> corners;
        Vec3 weights;
    };

    /// The meshes must outlive the scene.
    explicit RayScene(const std::vector<const MeshData*>& meshes);

    std::optional<Hit> Cast(Vec3 origin, Vec3 direction, float reach) const;

private:
    struct Triangle {
        Vec3 origin;
        Vec3 edgeB;
        Vec3 edgeC;
        const MeshData* mesh;
        std::size_t slot;
        std::array<std::uint32_t, 3> corners;

        Vec3 Centre() const { return origin + (edgeB + edgeC) / 3.0f; }
    };

    /// Stored parents first. `skip` is the next box that does not lie inside this one.
    struct Box {
        Vec3 min;
        Vec3 max;
        std::size_t firstTriangle = 0;
        std::size_t triangleCount = 0;
        std::size_t skip = 0;
    };

    void Divide(std::size_t first, std::size_t count);

    std::vector<Triangle> triangles_;
    std::vector<Box> boxes_;
};

} // namespace lorimel::pack
