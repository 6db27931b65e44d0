#pragma once

#include "ui/wrappers/UISceneObjectWrapper.h"

namespace lorimel {

/// A switch made of a button and a knob that slides between two markers.
class UIToggleButton final : public UISceneObjectWrapper {
public:
    /// The texts are paths of children. Those of the two states may lead nowhere.
    struct InitInfo {
        std::string btnName;
        std::string goStateOnName;
        std::string goStateOffName;
        std::string goAnimName;
        std::function<void(bool)> onToggle;
        bool isOn = false;
        std::string goPosOff;
        std::string goPosOn;
        float animDuration = 0.2f;
    };

    UIToggleButton(const Handle<SceneObject>& object, InitInfo info);
    UIToggleButton(const UIToggleButton&) = delete;

    bool On() const { return info_.isOn; }
    void Toggle(bool isOn);

private:
    Vec3 KnobPosition() const;
    void ShowState() const;

    InitInfo info_;
};

} // namespace lorimel
