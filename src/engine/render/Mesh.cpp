/*
 * Checks a mesh's lists, stores them, and keeps a summary that outlasts them: vertex count, index
 * counts, bounds and whether there are normals. `SetData` is the way in for new lists.
 * `LetGoOfData` may empty them later, and `Data` then reads them again from the source, accepting
 * them only if they match the summary.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Fault.h"

#include <algorithm>
#include <stdexcept>

namespace lorimel {

void MeshData::RecalculateNormals()
{
    // The cross product is as long as twice the triangle's area, so plain sums weigh large faces
    // more. Corners (0,0,0), (0,2,0), (2,0,0) add (0,0,-4) to each vertex, for an area of 2.
    normals.assign(positions.size(), Vec3{0, 0, 0});
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = positions.at(indices[i]);
            const Vec3 face = glm::cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
            for (std::size_t corner = i; corner < i + 3; ++corner)
                normals[indices[corner]] += face;
        }
    }
    // A vertex in no face, or whose faces cancel out, has a sum of zero that cannot be normalized,
    // so it points up.
    for (Vec3& normal : normals)
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3{0, 1, 0};
}

namespace {

void Check(const MeshData& data)
{
    const std::size_t count = data.positions.size();
    // An empty list counts as absent and passes.
    for (const std::size_t size : {data.normals.size(), data.uv.size(), data.uv2.size(), data.colors.size()}) {
        if (size != 0 && size != count)
            throw std::invalid_argument("A mesh's lists must have one entry a vertex");
    }
    for (const auto& indices : data.submeshes) {
        if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [count](auto index) { return index >= count; }))
            throw std::invalid_argument("A mesh's triangles must each name three of its vertices");
    }
}

} // namespace

Mesh::Mesh(MeshData data, Source source)
{
    // `SetData` clears `source_`, so the source must be stored after it.
    SetData(std::move(data));
    source_ = std::move(source);
}

const MeshData& Mesh::Data() const
{
    if (held_)
        return data_;
    // Set before the read, so that a failed one is not repeated at every call.
    held_ = true;
    const bool read = Guard([&] {
        MeshData again = source_();
        Check(again);
        if (!Describes(again))
            throw std::runtime_error("the mesh \"" + Name() + "\" has changed in its file since it was loaded");
        data_ = std::move(again);
    });
    if (!read) {
        // The submesh count stays while each submesh becomes empty, so slot numbers remain valid
        // for `IndexCount`.
        data_ = {};
        data_.submeshes.resize(indexCounts_.size());
        vertexCount_ = 0;
        std::ranges::fill(indexCounts_, 0);
    }
    return data_;
}

void Mesh::SetData(MeshData data)
{
    // Checked before anything is assigned, so a throw leaves the old mesh whole.
    Check(data);
    data_ = std::move(data);
    held_ = true;
    source_ = nullptr;
    Describe();
    MarkChanged();
}

void Mesh::LetGoOfData() const
{
    // Without a source these lists are the only copy and must stay.
    if (source_ && held_) {
        data_ = {};
        held_ = false;
    }
}

void Mesh::Describe()
{
    vertexCount_ = static_cast<int>(data_.positions.size());
    indexCounts_.clear();
    for (const auto& indices : data_.submeshes)
        indexCounts_.push_back(indices.size());
    hasNormals_ = !data_.normals.empty();
    bounds_ = {};
    for (const Vec3& position : data_.positions)
        bounds_.Include(position);
}

bool Mesh::Describes(const MeshData& data) const
{
    // `empty() == hasNormals_` is true exactly when the two disagree about having normals.
    if (static_cast<int>(data.positions.size()) != vertexCount_ || data.normals.empty() == hasNormals_ ||
        data.submeshes.size() != indexCounts_.size())
        return false;
    for (std::size_t i = 0; i < indexCounts_.size(); ++i) {
        if (data.submeshes[i].size() != indexCounts_[i])
            return false;
    }
    return true;
}

} // namespace lorimel
