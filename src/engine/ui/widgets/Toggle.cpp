#include "engine/ui/widgets/Toggle.h"

#include "engine/core/Immortal.h"

namespace lorimel {

Handle<Toggle> ToggleGroup::ActiveToggle() const
{
    const auto found = std::ranges::find_if(members_, [](const auto& toggle) { return toggle && toggle->IsOn(); });
    return found == members_.end() ? nullptr : *found;
}

Signal<Toggle&>& Toggle::AnyClicked()
{
    return Immortal<Signal<Toggle&>>();
}

void Toggle::SetGroup(Handle<ToggleGroup> group)
{
    if (group_)
        std::erase_if(group_->members_, [this](const Handle<Toggle>& member) { return !member || member == this; });
    group_ = std::move(group);
    if (group_)
        group_->members_.emplace_back(this);
    if (isOn_)
        SwitchOthersOff(true);
}

void Toggle::OnPointerClick(const PointerEvent&)
{
    if (!IsUsable() || (isOn_ && group_ && !group_->AllowsSwitchOff()))
        return;
    AnyClicked().Raise(*this);
    SetOn(!isOn_);
}

void Toggle::OnCreate()
{
    Control::OnCreate();
    SetGroup(group_);
    Show();
}

void Toggle::OnFieldsChanged()
{
    Control::OnFieldsChanged();
    if (Owner().IsTemplate() || IsRunning())
        Show();
}

void Toggle::Set(bool on, bool notify)
{
    if (std::exchange(isOn_, on) == on)
        return;
    if (on)
        SwitchOthersOff(notify);
    Show();
    if (notify)
        onValueChanged.Raise(on);
}

void Toggle::SwitchOthersOff(bool notify)
{
    for (const Handle<Toggle>& other : group_ ? group_->members_ : std::vector<Handle<Toggle>>{}) {
        if (other && other != this)
            other->Set(false, notify);
    }
}

void Toggle::Show() const
{
    if (on_)
        on_->SetActive(isOn_);
    if (off_)
        off_->SetActive(!isOn_);
}

} // namespace lorimel
