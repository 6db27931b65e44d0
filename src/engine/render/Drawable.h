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

    /// Adds its shapes. Called only for frames that are drawn, once for each camera, so it must not change the game.
    virtual void Draw(DrawList& list) = 0;

private:
    SortingLayer sortingLayer_ = SortingLayer::Default;
    int sortingOrder_ = 0;
};

} // namespace lorimel
