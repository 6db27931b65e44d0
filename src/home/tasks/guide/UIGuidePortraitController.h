#pragma once

#include "home/tasks/guide/GuideId.h"
#include "ui/window/UIWindowController.h"

namespace lorimel {

class TutorialMask;

/// A dark veil with a round hole over one control, and Nell's advice beside it. Only the hole lets taps through.
class UIGuidePortraitController final : public UIWindowController {
public:
    /// With `checkHistory`, a finished guide is not shown and the answer is false.
    static bool TryShowGuide(const Handle<SceneObject>& target, GuideId guideId, bool checkHistory = true,
                             bool showDialog = true, bool showMask = true);
    static void ShowGuide(const Handle<SceneObject>& target, GuideId guideId, bool showDialog, bool showMask);

    /// Does not finish the guide: that is for the screen which sees the player do what it asked.
    static void HideGuide();

    bool OnBack() override;

private:
    void PrivateAwake() override;
    void OnCloseWindow(bool destroy) override;
    void OnLateUpdate() override;

    /// On the side of the hole that has more room.
    void PlaceAdvice();

    Handle<TutorialMask> mask_;
};

} // namespace lorimel
