/*
 * Draws one submesh at a time from a copy of the mesh kept in GL buffers. A draw fills the copy
 * again only when its revision differs from the mesh's. The submeshes share one vertex buffer and
 * one index buffer, so each is just a range of indices.
 */
#include "engine/render/gl/GlMesh.h"

#include <cstddef>

namespace lorimel {
namespace {

struct SolidVertex {
    Vec3 position;
    Vec2 uv;
    Vec2 uv2;
    Color32 color;
    Vec3 normal;
};

template <class T>
T EntryOr(const std::vector<T>& list, std::size_t index, T fallback)
{
    // A list left empty gives every vertex the fallback; any other needs an entry for each
    // position, as the index is not checked.
    return list.empty() ? fallback : list[index];
}

} // namespace

void GlMesh::Draw(const Mesh& mesh, int submesh)
{
    GlMesh& copy = Of(mesh);
    // Bound before the upload, because the vertex array records the attribute layout and index
    // buffer that `Upload` sets.
    glBindVertexArray(copy.vertexArray_);
    if (copy.revision != mesh.Revision()) {
        copy.Upload(mesh.Data());
        copy.revision = mesh.Revision();
        // Comes last, since the upload reads this data.
        mesh.LetGoOfData();
    }
    DrawIndexed(copy.firstIndices_.at(submesh), mesh.IndexCount(submesh));
}

void GlMesh::Upload(const MeshData& data)
{
    std::vector<SolidVertex> vertices;
    vertices.reserve(data.positions.size());
    for (std::size_t i = 0; i < data.positions.size(); ++i) {
        vertices.push_back({data.positions[i], EntryOr(data.uv, i, Vec2{0}), EntryOr(data.uv2, i, Vec2{0}),
                            EntryOr(data.colors, i, Color32{}), EntryOr(data.normals, i, kUp)});
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(SolidVertex), offsetof(SolidVertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(SolidVertex), offsetof(SolidVertex, uv));
    SetVertexAttribute(2, 2, GL_FLOAT, sizeof(SolidVertex), offsetof(SolidVertex, uv2));
    SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(SolidVertex), offsetof(SolidVertex, color));
    SetVertexAttribute(4, 3, GL_FLOAT, sizeof(SolidVertex), offsetof(SolidVertex, normal));

    std::vector<std::uint32_t> indices;
    firstIndices_.clear();
    for (const auto& submesh : data.submeshes) {
        // Taken before the append: submeshes of 6 and 3 indices start at 0 and 6.
        firstIndices_.push_back(indices.size());
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    held_.Set(std::span(vertices).size_bytes() + std::span(indices).size_bytes());
}

} // namespace lorimel
