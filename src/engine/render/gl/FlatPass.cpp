#include "engine/render/gl/FlatPass.h"

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

#include <array>
#include <cstddef>

namespace lorimel {
namespace {

constexpr int kMaskRim = 1;

/// Rounded up, so that a mask that grows as it pops in does not need a new texture in every frame.
int MaskSide(int pixels)
{
    constexpr int kStep = 64;
    return (std::max(pixels, 0) + 2 * kMaskRim + kStep - 1) / kStep * kStep;
}

} // namespace

FlatPass::FlatPass(RenderStats& stats) : stats_(stats)
{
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
    masks_.resize(std::max(masks_.size(), masks.size()));
    for (int i = 0; i < std::ssize(masks); ++i) {
        RenderTexture& texture = EnsureSize(masks_[i], MaskSide(masks[i].Width()), MaskSide(masks[i].Height()));
        GlTarget target = GlTexture::TargetOf(texture);
        target.Clear();
        target.area = shapes.Whole().Moved(kMaskRim - masks[i].left, kMaskRim - masks[i].bottom);
        DrawBatches(shapes, i, target);
    }
}

void FlatPass::DrawBatches(const Batcher& shapes, int targetMask, const GlTarget& target)
{
    target.Bind();
    for (const auto& [state, covered, firstIndex, indexCount] : shapes.Batches()) {
        if (state.targetMask != targetMask)
            continue;
        const bool masked = state.mask != Batcher::kNoMask;
        const GlProgram* program = GlProgram::Use(state.paint, {.masked = masked, .cutout = state.maskCutoff > 0});
        if (!program)
            continue;

        program->Set("u_cutoff", std::min(state.maskCutoff, 0.99f));
        if (masked) {
            const RenderTexture& texture = *masks_[state.mask];
            const PixelRect place = shapes.Masks()[state.mask].Moved(target.area.left, target.area.bottom);
            const Vec2 origin(place.left - kMaskRim, place.bottom - kMaskRim);
            GlTexture::Bind(texture, GlProgram::kMaskUnit);
            program->Set("u_maskPlace", Vec4{1.0f / texture.Size(), -origin / texture.Size()});
            program->Set("u_outsideMask", state.outsideMask ? 1.0f : 0.0f);
        }

        // What a batch covers already lies within its clip and its mask.
        const PixelRect scissor = covered.Moved(target.area.left, target.area.bottom);
        glScissor(scissor.left, scissor.bottom, scissor.Width(), scissor.Height());
        Submit(firstIndex, indexCount);
    }
}

void FlatPass::Submit(std::size_t firstIndex, std::size_t indexCount)
{
    DrawIndexed(firstIndex, indexCount);
    stats_.CountDrawCall(indexCount);
}

} // namespace lorimel
