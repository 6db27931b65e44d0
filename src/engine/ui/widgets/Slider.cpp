#include "engine/ui/widgets/Slider.h"

#include "engine/ui/graphics/Image.h"

namespace lorimel {

namespace {

void SetAnchorsOnAxis(RectTransform& rect, int axis, float min, float max)
{
    Vec2 anchorMin = rect.AnchorMin();
    Vec2 anchorMax = rect.AnchorMax();
    anchorMin[axis] = min;
    anchorMax[axis] = max;
    rect.SetAnchors(anchorMin, anchorMax);
}

} // namespace

Slider::Slider() : Control(1)
{
    SetGreyWhenOff(false);
}

void Slider::SetValue(float value)
{
    const float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before)
        onValueChanged.Raise(value_);
}

void Slider::SetValueWithoutNotify(float value)
{
    // In this order, 0 out of 0 comes to the minimum.
    value_ = std::max(min_, std::min(wholeNumbers_ ? std::nearbyint(value) : value, max_));
    Show();
}

void Slider::SetRange(float min, float max)
{
    min_ = min;
    max_ = max;
    SetValue(value_);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!IsUsable() || !event.camera)
        return;
    const Handle<SceneObject>& moving = handle_ ? handle_ : fill_;
    const RectTransform& track = moving ? RectTransform::Of(*moving->Parent()) : GetRectTransform();
    const Rect rect = track.GetRect();
    const Vec2 point = track.ScreenToLocal(event.position, *event.camera);
    SetNormalizedValue(InverseLerp(rect.Min()[Axis()], rect.Max()[Axis()], point[Axis()]));
}

void Slider::OnCreate()
{
    Control::OnCreate();
    Show();
}

void Slider::OnFieldsChanged()
{
    Control::OnFieldsChanged();
    if (IsRunning())
        Show();
}

void Slider::Show() const
{
    const float amount = NormalizedValue();
    const Handle<Image> image = fill_ ? fill_->GetComponent<Image>() : nullptr;
    if (image && image->GetType() == ImageType::Filled)
        image->SetFillAmount(amount);
    else if (fill_)
        SetAnchorsOnAxis(RectTransform::Of(*fill_), Axis(), 0, amount);
    if (handle_)
        SetAnchorsOnAxis(RectTransform::Of(*handle_), Axis(), amount, amount);
}

} // namespace lorimel
