/*
 * Keeps the on/off state in its own copy of the settings and derives the knob's place and the
 * state marks from it. A tap and a call from code both go through the same change of state.
 */
#include "ui/widgets/UIToggleButton.h"

#include "engine/animation/tween/Tweens.h"

namespace lorimel {

UIToggleButton::UIToggleButton(const Handle<SceneObject>& object, InitInfo info)
    : UISceneObjectWrapper(object), info_(std::move(info))
{
    // The listener holds this object's address, so the object must stay where it was built.
    BindButton(info_.btnName, [this] { Toggle(!On()); });
    // The first placing is immediate: no slide and no callback.
    Child(info_.goAnimName)->SetLocalPosition(KnobPosition());
    ShowState();
}

void UIToggleButton::Toggle(bool isOn)
{
    // The state is stored before the callback runs, so On() already gives the new value there.
    // Setting the present state again ends here.
    if (std::exchange(info_.isOn, isOn) == isOn)
        return;
    if (info_.onToggle)
        info_.onToggle(isOn);
    Tweens::LocalMove(Child(info_.goAnimName), KnobPosition(), info_.animDuration);
    ShowState();
}

Vec3 UIToggleButton::KnobPosition() const
{
    return Child(On() ? info_.goPosOn : info_.goPosOff)->LocalPosition();
}

void UIToggleButton::ShowState() const
{
    const auto show = [this](const std::string& path, bool shown) {
        // An empty path is skipped without a look-up.
        if (const Handle<SceneObject> state = path.empty() ? nullptr : TryGetItem(path))
            state->SetActive(shown);
    };
    show(info_.goStateOnName, On());
    show(info_.goStateOffName, !On());
}

} // namespace lorimel
