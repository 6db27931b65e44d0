#pragma once

#include "pack/models/RayScene.h"

namespace lorimel::pack {

/// Replaces each vertex's alpha, which says how strongly it takes shade, by how open it lies in the scene. `support`,
/// unless zero, is the normal of a plane through the origin that the mesh rests on, and which shades it too.
void BakeOcclusion(MeshData& mesh, const RayScene& scene, Vec3 support);

/// The soft dark patch that a mesh leaves on the plane that it rests on. Its vertex alpha is opacity.
MeshData BakeContactShadow(const MeshData& mesh, Vec3 support);

} // namespace lorimel::pack
