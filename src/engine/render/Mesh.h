#pragma once

#include "engine/object/Asset.h"
#include "engine/render/Bounds.h"
#include "engine/render/Color32.h"
#include "engine/render/GpuResource.h"

#include <functional>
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
    /// Reads a mesh's lists again as they were made.
    using Source = std::function<MeshData()>;

    Mesh() = default;
    explicit Mesh(MeshData data) { SetData(std::move(data)); }
    /// A mesh read from a file, whose lists can be read again from `source` where they were let go of.
    Mesh(MeshData data, Source source);

    /// Reads the lists again where they were let go of. Empty lists, and a fault reported, where the source no longer
    /// gives the mesh that it gave.
    const MeshData& Data() const;
    /// Throws, and changes nothing, when the lists disagree in length or an index is out of range.
    void SetData(MeshData data);
    void Clear() { SetData({}); }
    /// Lets go of the lists where they can be read again, as once the device has its own copy: a room's furniture would
    /// otherwise be held twice.
    void LetGoOfData() const;

    int VertexCount() const { return vertexCount_; }
    int SubmeshCount() const { return static_cast<int>(indexCounts_.size()); }
    std::size_t IndexCount(int submesh) const { return indexCounts_.at(submesh); }
    bool HasNormals() const { return hasNormals_; }
    const Bounds& LocalBounds() const { return bounds_; }

private:
    /// What the lists look like, kept when they are let go of.
    void Describe();
    bool Describes(const MeshData& data) const;

    mutable MeshData data_;
    mutable bool held_ = true;
    Source source_;
    /// Nothing to draw once its file has let it down.
    mutable int vertexCount_ = 0;
    mutable std::vector<std::size_t> indexCounts_;
    bool hasNormals_ = false;
    Bounds bounds_;
};

} // namespace lorimel
