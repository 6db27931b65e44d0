#include "engine/render/Mesh.h"

#include <stdexcept>

namespace lorimel {

void MeshData::RecalculateNormals()
{
    normals.assign(positions.size(), Vec3{0, 0, 0});
    for (const auto& indices : submeshes) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3 a = positions.at(indices[i]);
            const Vec3 face = glm::cross(positions.at(indices[i + 1]) - a, positions.at(indices[i + 2]) - a);
            for (std::size_t corner = i; corner < i + 3; ++corner)
                normals[indices[corner]] += face;
        }
    }
    for (Vec3& normal : normals)
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3{0, 1, 0};
}

void Mesh::SetData(MeshData data)
{
    const std::size_t count = data.positions.size();
    for (const std::size_t size : {data.normals.size(), data.uv.size(), data.uv2.size(), data.colors.size()}) {
        if (size != 0 && size != count)
            throw std::invalid_argument("A mesh's lists must have one entry a vertex");
    }
    for (const auto& indices : data.submeshes) {
        if (indices.size() % 3 != 0 || std::ranges::any_of(indices, [count](auto index) { return index >= count; }))
            throw std::invalid_argument("A mesh's triangles must each name three of its vertices");
    }

    data_ = std::move(data);
    bounds_ = {};
    for (const Vec3& position : data_.positions)
        bounds_.Include(position);
    MarkChanged();
}

} // namespace lorimel
