#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/widgets/Control.h"

namespace lorimel {

class Toggle;

/// Lets only one of its toggles be on.
class ToggleGroup final : public Component {
    LORIMEL_DESCRIBE(ToggleGroup, Component, allowSwitchOff_)

public:
    /// Whether tapping the toggle that is on switches it off.
    bool AllowsSwitchOff() const { return allowSwitchOff_; }
    void SetAllowsSwitchOff(bool allow) { allowSwitchOff_ = allow; }

    /// Empty when none is on.
    Handle<Toggle> ActiveToggle() const;

private:
    friend class Toggle;

    bool allowSwitchOff_ = false;
    std::vector<Handle<Toggle>> members_;
};

/// A switch or a tab. It shows one object while on, and another while off.
class Toggle final : public Control, public IPointerClickHandler {
    LORIMEL_DESCRIBE(Toggle, Control, isOn_, on_, off_, group_)

public:
    Toggle() : Control(kUsualSquash) {}

    /// Raised when a tap switches any toggle, before its own listeners.
    static Signal<Toggle&>& AnyClicked();

    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnFieldsChanged() override;

    void Set(bool on, bool notify);
    void SwitchOthersOff(bool notify);
    void Show() const;

    bool isOn_ = false;
    Handle<SceneObject> on_;
    Handle<SceneObject> off_;
    Handle<ToggleGroup> group_;
};

} // namespace lorimel
