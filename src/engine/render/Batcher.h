#pragma once

#include "engine/render/Paint.h"
#include "engine/render/PixelRect.h"

#include <span>
#include <vector>

namespace lorimel {

/// A vertex as the device takes it: projected, and with premultiplied alpha.
struct FlatVertex {
    /// The x, y and w of clip space.
    Vec3 position;
    Vec2 uv;
    Vec2 uv2;
    Color32 color;
};

/// Gathers a camera's flat shapes into draw calls. A shape joins an earlier call with the same state whenever
/// nothing added in between lies over it, so that rows of pictures and labels cost two calls and not two a row.
class Batcher {
public:
    static constexpr int kNoMask = -1;

    /// All that two shapes must share to be drawn in one call. Rectangles count from the camera's viewport.
    struct State {
        Paint paint;
        PixelRect clip;
        /// The mask that is applied, and whether it is turned inside out.
        int mask = kNoMask;
        bool outsideMask = false;
        /// The mask that is drawn into in place of the picture.
        int targetMask = kNoMask;
        float maskCutoff = 0;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        PixelRect covered;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Reset(int width, int height);
    int AddMask();

    /// A shape's vertices and indices are appended to these; `Commit` then takes all that is new as one shape.
    std::vector<FlatVertex>& OpenVertices() { return vertices_; }
    std::vector<std::uint32_t>& OpenIndices() { return added_; }
    void Commit(const State& state);
    /// Puts the indices in batch order.
    void Finish();

    /// The pixels that some points of clip space span.
    PixelRect Cover(std::span<const FlatVertex> vertices) const;
    PixelRect Whole() const { return {0, 0, width_, height_}; }

    std::span<const FlatVertex> Vertices() const { return vertices_; }
    std::span<const std::uint32_t> Indices() const { return indices_; }
    std::span<const Batch> Batches() const { return batches_; }
    /// The pixels that each mask covers. A mask depends only on masks before it.
    std::span<const PixelRect> Masks() const { return masks_; }

    void AddTo(Fingerprint& fingerprint) const;

private:
    struct Run {
        std::size_t batch;
        std::size_t indexCount;
    };

    std::size_t BatchFor(const State& state, const PixelRect& covered);

    int width_ = 0;
    int height_ = 0;
    std::vector<FlatVertex> vertices_;
    std::vector<std::uint32_t> added_;
    std::size_t committedVertices_ = 0;
    std::size_t committedIndices_ = 0;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> indices_;
    std::vector<Batch> batches_;
    std::vector<PixelRect> masks_;
};

} // namespace lorimel
