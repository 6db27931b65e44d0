#pragma once

#include "home/tasks/guide/GuideId.h"
#include "ui/window/UIWindowController.h"

namespace lorimel {

/// A dark veil with a round hole over one control, and Nell's advice beside it. Only the hole lets taps through.
// TODO(UIGuidePortraitController): the window.
class UIGuidePortraitController final : public UIWindowController {
public:
    /// With `checkHistory`, a finished guide is not shown and the answer is false.
    static bool TryShowGuide(const Handle<SceneObject>& target, GuideId guideId, bool checkHistory = true,
                             bool showDialog = true, bool showMask = true)
    {
        return false;
    }

    /// Does not finish the guide: that is for the screen which sees the player do what it asked.
    static void HideGuide() {}
};

} // namespace lorimel
