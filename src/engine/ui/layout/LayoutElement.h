#pragma once

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

/// Tells layouts what room an object wants. A negative value leaves that wish to the object's content.
/// Code that changes the fields of one that is already laid out calls NotifyFieldsChanged.
class LayoutElement final : public UiComponent {
    LORIMEL_DESCRIBE(LayoutElement, UiComponent, ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
                     maxWidth, flexibleWidth, flexibleHeight)

public:
    /// The parent's group leaves the object alone, and makes no room for it.
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Caps the preferred width, which makes a long text wrap.
    float maxWidth = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    LayoutSize Override(LayoutSize size, int axis) const;

private:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnFieldsChanged() override;
    void MarkDirty() const;
};

} // namespace lorimel
