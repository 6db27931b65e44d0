#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

/// Places its object's active children. It takes over their anchors and positions.
class LayoutGroup : public UiComponent {
    LORIMEL_DESCRIBE(LayoutGroup, UiComponent, padding_, align_)

public:
    static const std::vector<LayoutGroup*>& Running();

    /// Whether a group around the object would place it.
    static bool TakesPart(const SceneObject& child);
    std::vector<RectTransform*> Members() const;

    const Insets& Padding() const { return padding_; }
    void SetPadding(const Insets& padding) { Change(padding_, padding); }
    void SetAlignment(Alignment alignment) { Change(align_, alignment); }

    virtual LayoutSize Measure(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

    /// Notices children that came, went or changed places.
    void CheckChildren();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    /// The room inside the padding.
    float InnerSize(int axis) const { return GetRectTransform().Size()[axis] - padding_.Total()[axis]; }

    /// Where something of that size starts when aligned, from the left or top edge.
    float StartOf(float size, int axis) const;

    template <class T>
    void Change(T& field, const T& value)
    {
        field = value;
        Layout::MarkDirty(Owner());
    }

private:
    Insets padding_;
    Alignment align_ = Alignment::Center;

    std::vector<ObjectId> knownChildren_;
};

} // namespace lorimel
