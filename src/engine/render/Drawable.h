#pragma once

#include "engine/object/Listed.h"
#include "engine/render/SortingLayer.h"

#include <tuple>

namespace lorimel {

class Camera;
class DrawList;

/// Something that cameras draw while it is running. Within a camera, things are drawn by sorting layer, then by
/// order, then the farthest first, then the oldest first.
class Drawable : public Listed<Drawable> {
    LORIMEL_DESCRIBE(Drawable, Component, sortingLayer_, sortingOrder_)

public:
    SortingLayer GetSortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer_ = layer; }
    std::string SortingLayerName() const { return EnumName(sortingLayer_); }
    /// An unknown name throws.
    void SetSortingLayerName(std::string_view name);

    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    /// By default, whether the camera sees the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// The world point whose distance from the camera breaks ties.
    virtual Vec3 SortingPoint() const { return Owner().Position(); }

    /// Settles what distance leaves open, before age does: the lesser list is drawn first.
    virtual std::vector<int> SortingPath() const { return {}; }

    /// All of the above in one key: lesser places are drawn first.
    using Place = std::tuple<SortingLayer, int, float, std::vector<int>, ObjectId>;
    Place PlaceFor(const Camera& camera) const;

    /// Gets ready to draw into the list, and says whether `PrepareApart` has work to do first. Called for each camera
    /// that sees it, just before they all draw.
    virtual bool BeginPreparing(const DrawList& list) { return false; }
    /// Work for `Draw` that may run on another thread, beside other drawables' own: it makes no handles, reads
    /// nothing that this work writes, and writes only fields of its own that `Draw` then uses.
    virtual void PrepareApart() {}

    /// Adds its shapes. Called only for frames that are drawn, once for each camera, so it must not change the game.
    virtual void Draw(DrawList& list) = 0;

private:
    SortingLayer sortingLayer_ = SortingLayer::Default;
    int sortingOrder_ = 0;
};

} // namespace lorimel
