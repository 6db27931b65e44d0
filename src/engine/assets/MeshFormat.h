/// The stored form of a mesh: its lists as they lie in memory, one after another.
#pragma once

#include "engine/render/Mesh.h"

namespace lorimel {

inline constexpr const char* kMeshKind = "mesh";

std::string SerializeMesh(const MeshData& mesh);
MeshData ParseMesh(std::string_view bytes);

} // namespace lorimel
