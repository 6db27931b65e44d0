#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// A wave that washes over the screen and off again. It covers all from a third of its time to a half.
class UITransitionToBluePrintController final : public UIWindowController {
public:
    static constexpr char animStateName[] = "UI_transition_02";

    /// Opens the window, and closes it when the wave has passed.
    static Routine StartAnimation();

    /// In seconds; 0 while the window is not open.
    static float GetAnimationLength();

    bool OnBack() override { return true; }

private:
    void PrivateAwake() override {}

    float animLength_ = 0;
};

} // namespace lorimel
