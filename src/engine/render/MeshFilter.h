#pragma once

#include "engine/object/Component.h"
#include "engine/render/Mesh.h"

namespace lorimel {

/// Holds the mesh that the object's `MeshRenderer` draws.
class MeshFilter final : public Component {
    LORIMEL_DESCRIBE(MeshFilter, Component, mesh_)

public:
    const AssetRef<Mesh>& GetMesh() const { return mesh_; }
    void SetMesh(AssetRef<Mesh> mesh) { mesh_ = std::move(mesh); }

private:
    AssetRef<Mesh> mesh_;
};

} // namespace lorimel
