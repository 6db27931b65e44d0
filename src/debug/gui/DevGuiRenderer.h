#pragma once

#include "engine/render/gl/GlObject.h"

struct ImDrawData;

namespace lorimel {

/// Draws Dear ImGui's triangles with OpenGL ES. The font is the only texture.
class DevGuiRenderer {
public:
    /// Takes the font as it is now.
    DevGuiRenderer();

    /// False once the OpenGL context that it was made in is gone.
    bool FitsContext() const { return context_ == GlObject::CurrentContext(); }

    void Draw(const ImDrawData& data, const GlTarget& screen) const;

private:
    int context_ = GlObject::CurrentContext();
    GlObject program_{GlObject::Kind::Program};
    GlObject font_{GlObject::Kind::Texture};
    GlObject layout_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
};

} // namespace lorimel
