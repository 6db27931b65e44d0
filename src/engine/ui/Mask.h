#pragma once

#include "engine/ui/UiComponent.h"

namespace lorimel {

/// Shows what lies beneath its object, and lets it be tapped, only inside the object's rectangle.
/// A nested canvas with its own order escapes all masks above it.
class RectMask final : public UiComponent {
    LORIMEL_DESCRIBE(RectMask, UiComponent, padding_)

public:
    Rect Area() const { return padding_.Shrink(GetRectTransform().GetRect()); }

private:
    Insets padding_;
};

/// The same in the shape of the object's graphic. It costs more than a RectMask; taps count over the whole rectangle.
class Mask final : public UiComponent {
    LORIMEL_DESCRIBE(Mask, UiComponent, showGraphic_)

public:
    bool ShowsGraphic() const { return showGraphic_; }
    void SetShowsGraphic(bool show) { showGraphic_ = show; }

private:
    bool showGraphic_ = true;
};

} // namespace lorimel
