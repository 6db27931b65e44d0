#pragma once

#include "engine/core/MemoryLedger.h"

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlObject.h"

namespace lorimel {

/// A solid mesh's copy on the device.
class GlMesh final : public GlCopy<GlMesh> {
public:
    /// Brings the copy up to date and draws a submesh with the current program.
    static void Draw(const Mesh& mesh, int submesh);

private:
    void Upload(const MeshData& data);

    GlObject vertexArray_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
    std::vector<std::size_t> firstIndices_;
    MemoryLedger::Share held_{MemoryLedger::Owner::MeshesOnDevice};
};

} // namespace lorimel
