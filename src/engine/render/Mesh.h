#pragma once

#include "engine/object/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"

#include <vector>

namespace lorimel {

/// Triangles over shared vertices. Every list but `positions` is empty or has one entry a vertex.
struct MeshData {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    /// Red, green and blue tint the surface. On a lit material alpha is baked occlusion: 255 in the open, 0 in a
    /// closed crease. On any other it is opacity.
    std::vector<Color32> colors;
    /// Three indices a triangle, clockwise seen from the front; one list for each material slot.
    std::vector<std::vector<std::uint32_t>> submeshes;

    /// Smooth normals, each face counting by its area.
    void RecalculateNormals();
};

/// A shape for a `MeshRenderer` to draw.
class Mesh final : public Asset, public GpuResource {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }

    const MeshData& Data() const { return data_; }
    /// Throws, and changes nothing, when the lists disagree in length or an index is out of range.
    void SetData(MeshData data);
    void Clear() { SetData({}); }

    int VertexCount() const { return static_cast<int>(data_.positions.size()); }
    int SubmeshCount() const { return static_cast<int>(data_.submeshes.size()); }
    const Bounds& LocalBounds() const { return bounds_; }

private:
    MeshData data_;
    Bounds bounds_;
};

} // namespace lorimel
