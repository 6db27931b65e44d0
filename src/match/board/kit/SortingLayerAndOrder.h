#pragma once

#include "engine/render/Drawable.h"

namespace lorimel {

/// A place in the drawing order.
struct SortingLayerAndOrder {
    LORIMEL_DESCRIBE(SortingLayerAndOrder, void, layerID, order)

    void ApplyTo(Drawable& drawable) const
    {
        drawable.SetSortingLayer(layerID);
        drawable.SetSortingOrder(order);
    }

    SortingLayer layerID = SortingLayer::Default;
    int order = 0;
};

} // namespace lorimel
