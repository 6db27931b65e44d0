#pragma once

#include "engine/render/Mesh.h"

#include <string>

namespace lorimel::pack {

/// A square PNG of baked meshes in their vertex colours on a clear ground, filling the frame, for icons.
/// `view` is how far the eye looks down and how far it is turned, in degrees.
std::string PictureOfMeshes(const std::vector<MeshData>& meshes, Vec2 view, int size);

} // namespace lorimel::pack
