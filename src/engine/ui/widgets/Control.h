#pragma once

#include "engine/ui/Appearance.h"
#include "engine/ui/UiComponent.h"
#include "engine/ui/events/PointerEvent.h"

namespace lorimel {

/// What the player can operate: it squashes while pressed, and turns grey while switched off. The squash is only
/// drawn, so it never fights with a tween or a clip over the object's scale.
class Control : public UiComponent, public IAppearanceModifier, public IPointerDownHandler, public IPointerUpHandler {
    LORIMEL_DESCRIBE(Control, UiComponent, interactable_, squash_, greyWhenOff_)

public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    void SetGreyWhenOff(bool grey) { greyWhenOff_ = grey; }

    /// The scale while pressed; 1 for none.
    void SetSquash(float scale) { squash_ = scale; }

    /// Running and interactable, as is every group around it.
    bool IsUsable() const;

    /// Whether it only shows something for now, and leaves all pointer events to the objects above it.
    virtual bool IsDisplayOnly() const { return false; }

    void Modify(Appearance& appearance) const override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    static constexpr float kUsualSquash = 0.92f;

    explicit Control(float squash) : squash_(squash) {}

    void OnDisable() override;
    void OnFieldsChanged() override;

private:
    /// 0 at rest and 1 fully pressed; below 0 as it springs back.
    float Depth() const;
    void SetPressed(bool pressed);

    bool interactable_ = true;
    float squash_;
    bool greyWhenOff_ = true;

    bool pressed_ = false;
    double changedAt_ = 0;
    float depthAtChange_ = 0;
};

} // namespace lorimel
