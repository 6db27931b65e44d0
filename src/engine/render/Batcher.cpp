/*
 * Gathers shapes into draw batches, joining those of equal state where the drawing order allows.
 * After a Reset, vertices and indices pile up, and Commit treats what came since the last commit
 * as one shape: it drops a shape that covers no pixel or records a run of indices for a batch.
 * Finish then regroups the runs so that a batch's indices lie together.
 */
#include "engine/render/Batcher.h"

#include "engine/render/Fingerprint.h"

#include <cmath>
#include <limits>
#include <utility>

namespace lorimel {
namespace {

/// How many calls back a shape looks for one to join.
constexpr std::size_t kLookBack = 24;

/// The edge of the first pixel whose centre lies past a coordinate of normalised device space.
int ToPixel(float coordinate, int size)
{
    // A NaN ends up as 0 here, since fmax returns its other argument. A position of 10.4 pixels
    // gives 10, as the centre at 10.5 lies past it, and 10.6 gives 11.
    const float share = std::fmin(std::fmax(coordinate * 0.5f + 0.5f, 0.0f), 1.0f);
    return static_cast<int>(share * static_cast<float>(size) + 0.5f);
}

} // namespace

void Batcher::Reset(int width, int height)
{
    width_ = width;
    height_ = height;
    committedVertices_ = 0;
    committedIndices_ = 0;
    vertices_.clear();
    added_.clear();
    runs_.clear();
    indices_.clear();
    batches_.clear();
    masks_.clear();
}

int Batcher::AddMask()
{
    masks_.emplace_back();
    return static_cast<int>(masks_.size()) - 1;
}

void Batcher::Commit(const State& state)
{
    const std::size_t indexCount = added_.size() - committedIndices_;
    PixelRect covered = Cover(std::span(vertices_).subspan(committedVertices_)).Intersection(state.clip);
    // A mask's rectangle starts empty and grows as shapes are committed to it, so its shapes must
    // come before those drawn inside it.
    if (state.mask != kNoMask && !state.outsideMask)
        covered = covered.Intersection(masks_[state.mask]);
    if (indexCount == 0 || covered.IsEmpty()) {
        vertices_.resize(committedVertices_);
        added_.resize(committedIndices_);
        return;
    }

    const std::size_t index = BatchFor(state, covered);
    Batch& batch = batches_[index];
    batch.covered = batch.covered.Union(covered);
    batch.indexCount += indexCount;
    if (state.targetMask != kNoMask)
        masks_[state.targetMask] = masks_[state.targetMask].Union(covered);

    runs_.push_back({index, indexCount});
    committedVertices_ = vertices_.size();
    committedIndices_ = added_.size();
}

void Batcher::Finish()
{
    // Counts become offsets, then are built up again as fill positions. With runs of 6, 3 and 6
    // indices for batches 0, 1 and 0, batch 1 starts at 12 and the third run is copied to 6.
    std::uint32_t next = 0;
    for (Batch& batch : batches_) {
        batch.firstIndex = next;
        next += std::exchange(batch.indexCount, 0);
    }

    indices_.resize(next);
    auto source = added_.begin();
    for (const Run& run : runs_) {
        Batch& batch = batches_[run.batch];
        std::copy_n(source, run.indexCount, indices_.begin() + batch.firstIndex + batch.indexCount);
        batch.indexCount += run.indexCount;
        source += static_cast<std::ptrdiff_t>(run.indexCount);
    }
}

PixelRect Batcher::Cover(std::span<const FlatVertex> vertices) const
{
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const FlatVertex& vertex : vertices) {
        // A point behind the camera projects anywhere.
        if (vertex.position.z <= 0)
            return Whole();
        const Vec2 point = Vec2(vertex.position) / vertex.position.z;
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {ToPixel(low.x, width_), ToPixel(low.y, height_), ToPixel(high.x, width_), ToPixel(high.y, height_)};
}

void Batcher::AddTo(Fingerprint& fingerprint) const
{
    fingerprint.AddAll(Vertices());
    fingerprint.AddAll(Indices());
    for (const auto& [state, covered, firstIndex, indexCount] : batches_) {
        state.paint.AddTo(fingerprint);
        // firstIndex is left out because it is the sum of the counts before it.
        fingerprint.Add(state.clip, state.mask, state.outsideMask, state.targetMask, state.maskCutoff, indexCount);
    }
}

std::size_t Batcher::BatchFor(const State& state, const PixelRect& covered)
{
    const std::size_t oldest = batches_.size() - std::min(batches_.size(), kLookBack);
    // Searches from the newest batch back. Joining a batch draws the shape before all later ones,
    // so the search ends at a batch with the same target that overlaps it.
    for (std::size_t i = batches_.size(); i-- > oldest;) {
        const Batch& batch = batches_[i];
        if (batch.state == state)
            return i;
        if (batch.state.targetMask == state.targetMask && !batch.covered.Intersection(covered).IsEmpty())
            break;
    }
    batches_.push_back({.state = state, .covered = {}});
    return batches_.size() - 1;
}

} // namespace lorimel
