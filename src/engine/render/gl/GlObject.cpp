/*
 * Creates and deletes OpenGL objects of each kind, and wraps the calls that aim drawing at an
 * area, describe vertex data and draw triangles. Objects remember the count of the context they
 * were made in, and are deleted only while a shared counter still shows that count.
 */
#include "engine/render/gl/GlObject.h"

namespace lorimel {

GlObject::GlObject(Kind kind) : kind_(kind)
{
    switch (kind) {
    case Kind::Texture:
        glGenTextures(1, &name_);
        break;
    case Kind::Buffer:
        glGenBuffers(1, &name_);
        break;
    case Kind::VertexArray:
        glGenVertexArrays(1, &name_);
        break;
    case Kind::Framebuffer:
        glGenFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glGenRenderbuffers(1, &name_);
        break;
    case Kind::Program:
        name_ = glCreateProgram();
        break;
    }
}

void GlObject::Replace(GLuint name)
{
    // Done while context_ still tells where the old name came from. `name` must not be the one
    // already held, which is deleted here.
    Free();
    name_ = name;
    context_ = currentContext_;
}

GlObject::~GlObject()
{
    Free();
}

void GlObject::Free()
{
    // A new context hands out the same numbers again, so an object made at count 0 and freed at
    // count 1 could delete another's.
    if (context_ != currentContext_)
        return;
    switch (kind_) {
    case Kind::Texture:
        glDeleteTextures(1, &name_);
        break;
    case Kind::Buffer:
        glDeleteBuffers(1, &name_);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name_);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name_);
        break;
    case Kind::Renderbuffer:
        glDeleteRenderbuffers(1, &name_);
        break;
    case Kind::Program:
        glDeleteProgram(name_);
        break;
    }
}

void GlTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(area.left, area.bottom, area.Width(), area.Height());
    // glClear ignores the viewport but obeys the scissor box, which keeps Clear inside the area.
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.left, area.bottom, area.Width(), area.Height());
}

void GlTarget::Clear(float red, float green, float blue, float alpha) const
{
    Bind();
    glClearColor(red, green, blue, alpha);
    // With depth writes masked off, glClear would leave the old depths in place. They stay on
    // afterwards.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SetVertexAttribute(GLuint location, GLint count, GLenum type, std::size_t stride, std::size_t offset)
{
    // Bytes are normalised, so that 255 reaches the shader as 1.0.
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void DrawIndexed(std::size_t firstIndex, std::size_t indexCount)
{
    // The offset is in bytes: a firstIndex of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
}

} // namespace lorimel
