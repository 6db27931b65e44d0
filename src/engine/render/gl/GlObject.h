#pragma once

#include "engine/render/GpuResource.h"
#include "engine/render/PixelRect.h"

#include <GLES3/gl3.h>

namespace lorimel {

/// Owns one OpenGL object. Assets may outlive the context; their objects have gone with it, and are left alone.
class GlObject {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

    explicit GlObject(Kind kind);
    ~GlObject();
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator GLuint() const { return name_; }
    /// Frees the object and owns `name`, of the same kind, from now on.
    void Replace(GLuint name);

    /// To be called when the context is about to go.
    static void AbandonAll() { ++currentContext_; }
    static int CurrentContext() { return currentContext_; }

private:
    static inline int currentContext_ = 0;

    void Free();

    Kind kind_;
    GLuint name_ = 0;
    int context_ = currentContext_;
};

/// The base of a resource's copy in the current context.
template <class Copy>
class GlCopy : public GpuCopy {
public:
    /// Made on first use.
    static Copy& Of(const GpuResource& resource)
    {
        std::unique_ptr<GpuCopy>& slot = resource.GpuSlot();
        if (!slot || static_cast<GlCopy&>(*slot).context_ != GlObject::CurrentContext())
            slot = std::make_unique<Copy>();
        return static_cast<Copy&>(*slot);
    }

private:
    int context_ = GlObject::CurrentContext();
};

/// An area of a framebuffer to draw on.
struct GlTarget {
    GLuint framebuffer = 0;
    PixelRect area;

    /// Makes it the place where drawing goes, and nowhere outside it.
    void Bind() const;
    /// Binds it and fills it with a premultiplied colour.
    void Clear(float red = 0, float green = 0, float blue = 0, float alpha = 0) const;
};

/// Declares a field of the bound buffer's records as a vertex attribute: `count` floats, or a colour's four bytes.
void SetVertexAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset);

/// Draws triangles from the bound 32-bit index buffer.
void DrawIndexed(std::size_t firstIndex, std::size_t indexCount);

} // namespace lorimel
