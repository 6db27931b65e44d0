/*
 * Lays an object's explicit wishes over its measured size, and marks the layout when they change.
 */
#include "engine/ui/layout/LayoutElement.h"

namespace lorimel {

LayoutSize LayoutElement::Override(LayoutSize size, int axis) const
{
    const auto choose = [axis](float width, float height, float content) {
        const float wish = axis == 0 ? width : height;
        // Zero is a real wish; only negative values fall back to the content.
        return wish >= 0 ? wish : content;
    };
    const float preferred = choose(preferredWidth, preferredHeight, size.preferred);
    return {choose(minWidth, minHeight, size.min),
            axis == 0 && maxWidth >= 0 ? std::min(preferred, maxWidth) : preferred,
            choose(flexibleWidth, flexibleHeight, size.flexible)};
}

void LayoutElement::OnFieldsChanged()
{
    UiComponent::OnFieldsChanged();
    MarkDirty();
}

void LayoutElement::MarkDirty() const
{
    Layout::MarkDirty(Owner());
    // An ignored object's own mark stops at itself, so the parent is marked too and can close or
    // reopen the gap.
    if (const Handle<SceneObject> parent = Owner().Parent())
        Layout::MarkDirty(*parent);
}

} // namespace lorimel
