#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlObject.h"
#include "engine/render/gl/ShaderFrame.h"

namespace lorimel {

/// Draws what has no depth: a camera's batches with their masks, and whole pictures.
class FlatPass {
public:
    explicit FlatPass(RenderStats& stats);

    void Draw(const Batcher& shapes, const GlTarget& target);
    /// Covers the target with a paint, whose texture is stretched over it.
    void Fill(const Paint& paint, const GlTarget& target);

private:
    void Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices);
    void DrawMasks(const Batcher& shapes);
    /// Draws the batches meant for one mask, or for the picture. The target's area is the camera's viewport.
    void DrawBatches(const Batcher& shapes, int targetMask, const GlTarget& target);
    /// A software renderer builds the code for a way of drawing when it first draws that way. Where the batch's
    /// picture is still on its way, its first triangle is drawn with a stand-in of the picture's kind, and with no
    /// pixel to cover, so that the code is built while the picture comes rather than after.
    void DrawNothingAhead(const Batcher::Batch& batch, ShaderFeatures features, const PixelRect& scissor);
    void Submit(std::size_t firstIndex, std::size_t indexCount);

    RenderStats& stats_;
    GlObject vertexArray_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
    /// Each holds a mask's pixels with an empty rim, which is what everything farther out reads.
    std::vector<AssetRef<RenderTexture>> masks_;
};

} // namespace lorimel
