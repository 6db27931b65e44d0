#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// Turns the spinner of the busy overlay, and closes the overlay when its time is up.
class GameWaitingPanelController final : public UIView {
public:
    static constexpr float kDefaultTimeOut = 180;

    void Show(float timeOut = kDefaultTimeOut) { secondsLeft_ = timeOut; }

private:
    void OnCreate() override { spinner_ = Child("Image"); }
    void OnUpdate() override;

    Handle<SceneObject> spinner_;
    float secondsLeft_ = kDefaultTimeOut;
};

} // namespace lorimel
