/*
 * Writes and reads a mesh as length-prefixed arrays in a fixed order that both functions must
 * share, as nothing in the bytes names the lists.
 */
#include "engine/assets/MeshFormat.h"

#include "engine/assets/Bytes.h"

namespace lorimel {

std::string SerializeMesh(const MeshData& mesh)
{
    ByteWriter writer;
    writer.WriteArray(mesh.positions);
    writer.WriteArray(mesh.normals);
    writer.WriteArray(mesh.uv);
    writer.WriteArray(mesh.uv2);
    writer.WriteArray(mesh.colors);
    for (const std::vector<std::uint32_t>& submesh : mesh.submeshes)
        writer.WriteArray(submesh);
    return writer.Take();
}

MeshData ParseMesh(std::string_view bytes)
{
    ByteReader reader(bytes);
    MeshData mesh;
    mesh.positions = reader.ReadArray<Vec3>();
    mesh.normals = reader.ReadArray<Vec3>();
    mesh.uv = reader.ReadArray<Vec2>();
    mesh.uv2 = reader.ReadArray<Vec2>();
    mesh.colors = reader.ReadArray<Color32>();
    // No count of submeshes is stored: they run to the end. An empty one still has its length, so
    // it keeps its place.
    while (!reader.Rest().empty())
        mesh.submeshes.push_back(reader.ReadArray<std::uint32_t>());
    return mesh;
}

} // namespace lorimel
