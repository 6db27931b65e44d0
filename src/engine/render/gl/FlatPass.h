#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GlObject.h"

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
    void Submit(std::size_t firstIndex, std::size_t indexCount);

    RenderStats& stats_;
    GlObject vertexArray_{GlObject::Kind::VertexArray};
    GlObject vertices_{GlObject::Kind::Buffer};
    GlObject indices_{GlObject::Kind::Buffer};
    /// Each holds a mask's pixels with an empty rim, which is what everything farther out reads.
    std::vector<AssetRef<RenderTexture>> masks_;
};

} // namespace lorimel
