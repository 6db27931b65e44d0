#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// Moves and turns the main camera while its buttons are held, and puts the camera back on leaving.
class UICameraDebugController final : public UIWindowController {
public:
    bool OnBack() override;

private:
    void PrivateAwake() override;

    /// Runs the action in every frame in which the child is held. A missing child is logged.
    Handle<SceneObject> BindLongPress(std::string_view target, const Handle<SceneObject>& parent,
                                      std::function<void(Handle<SceneObject>)> action);
    void Exit();

    bool cameraActive_ = false;
    bool cameraEnable_ = false;
    Vec3 cameraPos_{};
    Quat cameraRot_ = kNoRotation;
};

} // namespace lorimel
