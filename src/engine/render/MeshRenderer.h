#pragma once

#include "engine/render/Renderer.h"

namespace lorimel {

class Mesh;

/// Draws the mesh of the object's `MeshFilter`, each submesh with the material of its slot. With no material at all,
/// a mesh that has normals is lit in its vertex colours, and any other is flat.
class MeshRenderer final : public Renderer {
    LORIMEL_DESCRIBE(MeshRenderer, Renderer, castShadows_)

public:
    bool CastsShadows() const { return castShadows_; }
    void SetCastShadows(bool cast) { castShadows_ = cast; }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    const Mesh* FindMesh() const;

    bool castShadows_ = true;
};

} // namespace lorimel
