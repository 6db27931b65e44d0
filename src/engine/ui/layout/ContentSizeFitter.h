#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

/// Sizes its object to what its group or its text needs, growing away from the pivot.
class ContentSizeFitter final : public UiComponent {
    LORIMEL_DESCRIBE(ContentSizeFitter, UiComponent, width_, height_)

public:
    bool Fits(int axis) const { return axis == 0 ? width_ : height_; }

    void SetFits(bool width, bool height)
    {
        width_ = width;
        height_ = height;
        Layout::MarkDirty(Owner());
    }

private:
    void OnEnable() override { Layout::MarkDirty(Owner()); }

    bool width_ = false;
    bool height_ = false;
};

} // namespace lorimel
