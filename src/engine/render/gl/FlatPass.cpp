/*
 * Draws batches of flat triangles and full-target fills from one shared pair of vertex and index
 * buffers. Draw uploads a camera's shapes once, renders the masks into textures of their own, and
 * then draws the picture's batches, which read those textures. Both steps use DrawBatches, told
 * apart by the mask number they ask for. Each upload replaces the buffers' contents, so a draw
 * must follow its own upload before the next one.
 */
#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>

namespace lorimel {
namespace {

constexpr int kMaskRim = 1;

/// Rounded up, so that a mask that grows as it pops in does not need a new texture in every frame.
int MaskSide(int pixels)
{
    constexpr int kStep = 64;
    // The rim counts on both sides: 62 pixels need 64 and get 64, while 63 need 65 and get 128.
    // Zero or negative sizes give 64.
    return (std::max(pixels, 0) + 2 * kMaskRim + kStep - 1) / kStep * kStep;
}

/// The colour of a batch that is one rectangle of opaque plain colour over all of its target, such as a window's
/// backdrop: drawing it gives every pixel that colour, as clearing to it does. A clear needs no program, which the
/// software renderer would otherwise compile for a first frame whose only plain shape is the backdrop, and it fills the
/// screen faster than blending does.
std::optional<Color32> OpaqueCover(const Batcher& shapes, const Batcher::Batch& batch)
{
    constexpr std::size_t kQuadIndices = 6;
    const Batcher::State& state = batch.state;
    const Blend blend = state.paint.FinalBlend();
    // Blending counts as plain overwriting only because each vertex is also required to have alpha
    // 255 below. A mask, cutoff, texture or custom shader could leave some pixels different.
    if (batch.indexCount != kQuadIndices || state.mask != Batcher::kNoMask || state.maskCutoff > 0 ||
        state.paint.MainTexture() || state.paint.CustomShader() || (blend != Blend::Alpha && blend != Blend::Opaque))
        return std::nullopt;

    std::array<Vec2, kQuadIndices> corners{};
    const FlatVertex& first = shapes.Vertices()[shapes.Indices()[batch.firstIndex]];
    for (std::size_t i = 0; i < kQuadIndices; ++i) {
        const FlatVertex& vertex = shapes.Vertices()[shapes.Indices()[batch.firstIndex + i]];
        if (vertex.color != first.color || vertex.color.a != 255 || vertex.position.z <= 0)
            return std::nullopt;
        // Dividing by z gives positions in which the target spans -1 to 1 both ways, hence the
        // bounds tested below.
        corners[i] = Vec2{vertex.position.x, vertex.position.y} / vertex.position.z;
    }
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    if (left.x > -1 || right.x < 1 || bottom.y > -1 || top.y < 1)
        return std::nullopt;
    // Two triangles of the rectangle's corners, each leaving out a corner opposite the other's: its two halves.
    std::array<Vec2, 2> leftOut{};
    for (std::size_t triangle = 0; triangle < 2; ++triangle) {
        const auto own = std::span(corners).subspan(3 * triangle, 3);
        int mask = 0;
        for (const Vec2& corner : own) {
            const bool atSide = corner.x == left.x || corner.x == right.x;
            const bool atEnd = corner.y == bottom.y || corner.y == top.y;
            if (!atSide || !atEnd)
                return std::nullopt;
            // Bit 0 is left bottom, 1 right bottom, 2 left top and 3 right top. A triangle of left
            // bottom, left top and right top gives 1101 in binary, so the missing corner is bit 1,
            // right bottom. Fewer than three bits mean a repeated corner.
            mask |= 1 << ((corner.x == right.x ? 1 : 0) + (corner.y == top.y ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(mask)) != 3)
            return std::nullopt;
        const int missing = std::countr_zero(static_cast<unsigned>(~mask & 0xF));
        leftOut[triangle] = {missing & 1 ? right.x : left.x, missing & 2 ? top.y : bottom.y};
    }
    // The missing corners must differ in both x and y. If they were the same or neighbours, the
    // triangles would overlap and leave part of the rectangle bare.
    if (leftOut[0].x == leftOut[1].x || leftOut[0].y == leftOut[1].y)
        return std::nullopt;
    return first.color;
}

} // namespace

FlatPass::FlatPass(RenderStats& stats) : stats_(stats)
{
    // The vertex array has to be bound first: it records the attribute layout and the index buffer
    // set here, which is why Upload can fill the index buffer without binding it by name. The
    // GL_ARRAY_BUFFER binding is not recorded, so Upload repeats that one.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetVertexAttribute(2, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv2));
    SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void FlatPass::Draw(const Batcher& shapes, const GlTarget& target)
{
    if (shapes.Batches().empty())
        return;
    Upload(shapes.Vertices(), shapes.Indices());
    DrawMasks(shapes);
    DrawBatches(shapes, Batcher::kNoMask, target);
}

void FlatPass::Fill(const Paint& paint, const GlTarget& target)
{
    const Color32 tint = Color32{ToColor(paint.Vector(Material::kColor, Vec4{1}))}.Premultiplied();
    // Maps the unit square onto the whole target, 0 to -1 and 1 to 1, with z = 1 so that dividing
    // by it changes nothing. The same point serves as both texture coordinates.
    const auto corner = [&](Vec2 point) { return FlatVertex{{point * 2.0f - 1.0f, 1}, point, point, tint}; };
    Upload(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
           std::array<std::uint32_t, 6>{0, 1, 2, 2, 3, 0});
    target.Bind();
    if (GlProgram::Use(paint, {}))
        Submit(0, 6);
}

void FlatPass::Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices)
{
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

void FlatPass::DrawMasks(const Batcher& shapes)
{
    const auto masks = shapes.Masks();
    // Never shrinks, so textures from a frame with more masks stay for reuse.
    masks_.resize(std::max(masks_.size(), masks.size()));
    // Masks are drawn in index order, so a batch drawn into one mask can rely only on masks with
    // lower indices being up to date.
    for (int i = 0; i < std::ssize(masks); ++i) {
        RenderTexture& texture = EnsureSize(masks_[i], MaskSide(masks[i].Width()), MaskSide(masks[i].Height()));
        GlTarget target = GlTexture::TargetOf(texture);
        target.Clear();
        // Shifts the camera's whole area so that the mask's corner lands just inside the rim. For
        // a mask whose left is 100 the shift is 1 - 100 = -99, which puts pixel 100 at 1.
        target.area = shapes.Whole().Moved(kMaskRim - masks[i].left, kMaskRim - masks[i].bottom);
        DrawBatches(shapes, i, target);
    }
}

void FlatPass::DrawBatches(const Batcher& shapes, int targetMask, const GlTarget& target)
{
    target.Bind();
    for (const Batcher::Batch& batch : shapes.Batches()) {
        const auto& [state, covered, firstIndex, indexCount] = batch;
        if (state.targetMask != targetMask)
            continue;
        // What a batch covers already lies within its clip and its mask.
        const PixelRect scissor = covered.Moved(target.area.left, target.area.bottom);
        // Needed by the clear below as much as by the draws, since glClear obeys the scissor and
        // would otherwise wipe the whole target.
        glScissor(scissor.left, scissor.bottom, scissor.Width(), scissor.Height());
        if (const std::optional<Color32> cover = OpaqueCover(shapes, batch)) {
            constexpr float kLevels = 255;
            glClearColor(cover->r / kLevels, cover->g / kLevels, cover->b / kLevels, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        const bool masked = state.mask != Batcher::kNoMask;
        const ShaderFeatures features{.masked = masked, .cutout = state.maskCutoff > 0};
        DrawNothingAhead(batch, features, scissor);
        const GlProgram* program = GlProgram::Use(state.paint, features);
        if (!program)
            continue;

        program->Set("u_cutoff", std::min(state.maskCutoff, 0.99f));
        if (masked) {
            const RenderTexture& texture = *masks_[state.mask];
            const PixelRect place = shapes.Masks()[state.mask].Moved(target.area.left, target.area.bottom);
            const Vec2 origin(place.left - kMaskRim, place.bottom - kMaskRim);
            GlTexture::Bind(texture, GlProgram::kMaskUnit);
            // A scale and an offset from target pixels to mask coordinates, using the rounded
            // texture size. With the mask's left at 100 and a texture 128 wide, the origin is 99,
            // and x = 100 becomes 100/128 - 99/128 = 1/128, the first column past the rim.
            program->Set("u_maskPlace", Vec4{1.0f / texture.Size(), -origin / texture.Size()});
            program->Set("u_outsideMask", state.outsideMask ? 1.0f : 0.0f);
        }

        Submit(firstIndex, indexCount);
    }
}

void FlatPass::DrawNothingAhead(const Batcher::Batch& batch, ShaderFeatures features, const PixelRect& scissor)
{
    const Texture* texture = batch.state.paint.MainTexture();
    if (!texture || !GlTexture::IsOnItsWay(*texture))
        return;
    Paint standIn = batch.state.paint;
    standIn.texture = &GlTexture::StandInFor(*texture);
    if (GlProgram::Use(standIn, features)) {
        // An empty scissor discards every pixel, yet the draw call still reaches the driver. The
        // batch's scissor must be restored afterwards, or its real draw would show nothing.
        glScissor(0, 0, 0, 0);
        // Calls DrawIndexed rather than Submit, so this draw is left out of the statistics.
        DrawIndexed(batch.firstIndex, std::min<std::size_t>(batch.indexCount, 3));
        glScissor(scissor.left, scissor.bottom, scissor.Width(), scissor.Height());
    }
}

void FlatPass::Submit(std::size_t firstIndex, std::size_t indexCount)
{
    DrawIndexed(firstIndex, indexCount);
    stats_.CountDrawCall(indexCount);
}

} // namespace lorimel
