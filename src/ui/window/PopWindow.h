#pragma once

#include "ui/window/UIWindow.h"

namespace lorimel {

/// The usual base of a window: its life as five steps, of which it overrides those that it needs.
class PopWindow : public UIWindow {
public:
    /// Closes the window for good; ready to be bound to a close button.
    virtual void CloseButtonClick() { CloseWindowWithinUIMgr(true); }

protected:
    /// Once: the place to bind children. Their listeners end with the window, and need no removing.
    virtual void Initialize() {}

    /// At each opening, also of a window that is open already.
    virtual void Show(const IntentData& objs) {}
    virtual void OnResume() {}

    /// Before the window is hidden for later use.
    virtual void Hide() {}

    /// When the window is closed for good, and once more when its object is destroyed: what a window does here must
    /// bear being done twice. What it announces once belongs to the step that closes it.
    virtual void OnRelease() {}

    void PrivateAwake() override { Initialize(); }
    void OnOpenWindow(const IntentData& objs) override { Show(objs); }
    void OnReloadWindow() override { OnResume(); }
    void OnCloseWindow(bool destroy) override;
    void OnDestroy() override { OnRelease(); }

    /// For a window that was opened over the home: brings the home screen back and lets it take taps again.
    /// In any other scene it does nothing.
    static void ReturnToHomeScreen();
    /// The same wherever the player is: the room's items take taps again when the player comes back home.
    static void ReturnToHomeScreenInAnyScene();
};

} // namespace lorimel
