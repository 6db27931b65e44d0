#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/widgets/Control.h"

namespace lorimel {

/// A value along a track: a control when interactable, else a progress bar.
///
/// The fill and the handle move within their parents' rectangles. A fill that is a filled Image has its amount set;
/// any other is stretched.
class Slider final : public Control, public IDragHandler {
    LORIMEL_DESCRIBE(Slider, Control, value_, min_, max_, wholeNumbers_, vertical_, fill_, handle_)

public:
    Slider();

    Signal<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    /// From 0 at the minimum to 1 at the maximum.
    float NormalizedValue() const { return InverseLerp(min_, max_, value_); }
    void SetNormalizedValue(float value) { SetValue(Lerp(min_, max_, value)); }

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    void SetRange(float min, float max);
    void SetMaxValue(float max) { SetRange(min_, max); }

    bool IsDisplayOnly() const override { return !Interactable(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFieldsChanged() override;

    int Axis() const { return vertical_ ? 1 : 0; }
    void Show() const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool wholeNumbers_ = false;
    bool vertical_ = false;
    Handle<SceneObject> fill_;
    Handle<SceneObject> handle_;
};

} // namespace lorimel
