#pragma once

#include "engine/ui/RectTransform.h"

namespace lorimel {

/// The room that something asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    /// Its share of any room left over.
    float flexible = 0;
};

/// A component that is told after its object was laid out: on being enabled, and when the object changed size.
class ILayoutListener {
public:
    virtual void Rebuild() = 0;

protected:
    ~ILayoutListener() = default;
};

/// Runs the layout groups and size fitters, after the frame's late updates and only where something changed.
/// All widths are settled before any height, since a text's height follows from its width. Axis 0 is x, 1 is y.
class Layout {
public:
    /// Says that the object's size, presence or wishes changed.
    static void MarkDirty(SceneObject& object);

    /// Fits the canvases to the screen and lays out all that waits for it. Call it to read final sizes early.
    static void Update();
    static void RebuildDirty();

    /// Lays out one tree at once, active or not.
    static void RebuildNow(RectTransform& root);

    /// What the object asks for: its LayoutElement's word, else its group's, else its graphic's.
    static LayoutSize Measure(const RectTransform& rect, int axis);

    /// The size that the object takes when no group sets it.
    static float OwnSize(const RectTransform& rect, int axis);
};

} // namespace lorimel
