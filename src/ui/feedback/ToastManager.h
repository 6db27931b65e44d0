#pragma once

#include "framework/singleton/SceneSingleton.h"
#include "ui/feedback/TipMessage.h"

namespace lorimel {

/// Short texts that show in front of all windows and fade by themselves. A new one replaces the last of its kind.
/// The texts may be keys.
class ToastManager final : public SceneSingleton<ToastManager> {
public:
    void ShowMessage(std::string_view str, float offsetY = 0);

    /// A bubble at an object of the UI, or at a point of the canvas, moved by `offset`.
    void ShowCustomMessage(std::string_view str, Vec3 offset, const Handle<SceneObject>& target,
                           TipArrow dir = TipArrow::Bottom);
    void ShowCustomMessage(std::string_view str, Vec3 offset, Vec3 position, TipArrow dir = TipArrow::Bottom);

    /// Where an object's middle is on the root canvas.
    Vec3 GetUIPosition1(const Handle<SceneObject>& target) const;

    /// Where the middle of its rectangle is in the toast area.
    Vec3 GetLocalPosition(const Handle<SceneObject>& target) const;

private:
    Handle<SceneObject> Create(const std::string& templateName) const;

    Handle<TipMessage> message_;
    Handle<CustomMessage> customMessage_;
};

} // namespace lorimel
