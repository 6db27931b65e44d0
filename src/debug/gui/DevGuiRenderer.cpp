/*
 * Draws finished Dear ImGui frames. The constructor compiles the program, uploads the font atlas
 * as a one-channel texture and records the vertex layout; Draw then refills the same two buffers
 * for each command list and issues a clipped call per visible command. The atlas is copied once,
 * so a changed one needs a new renderer.
 */
#include "debug/gui/DevGuiRenderer.h"

#include <imgui.h>

namespace lorimel {
namespace {

// Maps units to clip space and turns y over: the top left (0, 0) becomes (-1, 1).
constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 displaySize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 fontPoint;
layout(location = 2) in vec4 color;
out vec2 uv;
out vec4 tint;
void main()
{
    uv = fontPoint;
    tint = color;
    gl_Position = vec4((position / displaySize * 2.0 - 1.0) * vec2(1, -1), 0, 1);
})";

// The colour leaves multiplied by its alpha and the glyph's coverage, which the GL_ONE blend
// factor in Draw relies on.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D font;
in vec2 uv;
in vec4 tint;
out vec4 pixel;
void main()
{
    pixel = vec4(tint.rgb, 1) * tint.a * texture(font, uv).r;
})";

void AttachShader(GLuint program, GLenum stage, const char* source)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

DevGuiRenderer::DevGuiRenderer()
{
    AttachShader(program_, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
    glLinkProgram(program_);

    unsigned char* coverage = nullptr;
    int width = 0;
    int height = 0;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &width, &height);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font_);
    // The default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);

    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // The vertex array remembers this binding, so Draw does not repeat it. It does not remember
    // the GL_ARRAY_BUFFER one, which Draw binds again for its uploads.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    SetVertexAttribute(0, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, pos));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(ImDrawVert), offsetof(ImDrawVert, uv));
    SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(ImDrawVert), offsetof(ImDrawVert, col));
}

void DevGuiRenderer::Draw(const ImDrawData& data, const GlTarget& screen) const
{
    screen.Bind();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glUniform2f(glGetUniformLocation(program_, "displaySize"), data.DisplaySize.x, data.DisplaySize.y);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, font_);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);

    for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
        glBufferData(GL_ARRAY_BUFFER, list->VtxBuffer.size_in_bytes(), list->VtxBuffer.Data, GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, list->IdxBuffer.size_in_bytes(), list->IdxBuffer.Data, GL_STREAM_DRAW);
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& rect = command.ClipRect;
            const glm::ivec4 clip{Vec4{rect.x, rect.y, rect.z, rect.w} * data.FramebufferScale.x};
            if (clip.z <= clip.x || clip.w <= clip.y)
                continue;
            // The scissor box is measured from the bottom: on a screen 720 high, a clip from y 15
            // to 165 starts at 720 - 165 = 555 and is 150 high.
            glScissor(clip.x, screen.area.Height() - clip.w, clip.z - clip.x, clip.w - clip.y);
            // IdxOffset counts indices, but the call takes bytes: with 16-bit indices, offset 6
            // becomes byte 12.
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount), GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(command.IdxOffset * sizeof(ImDrawIdx)));
        }
    }
    glBindVertexArray(0);
    screen.Bind();
}

} // namespace lorimel
