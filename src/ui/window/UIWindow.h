#pragma once

#include "ui/window/IntentData.h"
#include "ui/window/UIView.h"
#include "ui/window/UIWindowType.h"

namespace lorimel {

/// The behaviour on the root of every window; see docs/content/windows.md. It is not in the window's template: the UI
/// root attaches the class that is named after the window.
class UIWindow : public UIView {
public:
    /// The name that the manager knows it by. It is not yet set during PrivateAwake.
    const std::string& WindowName() const { return mWindowName; }

    /// The back action: by default, a sound and the end of the window. True when it was taken.
    virtual bool OnBack();

    /// False when its root lets taps through to what lies behind, as a passing notice does.
    bool TakesTaps() const;

    /// How a window closes itself. Once it has been closed for good, this does nothing.
    bool CloseWindowWithinUIMgr(bool destroy = true);

    /// Keeps the taps aimed at the window off what lies under it through the `seconds` of its way out, as every layer
    /// that takes taps does (TapHold). A window that plays its way out calls it as it begins; a close by the manager
    /// does so by itself.
    void SwallowTapsWhileLeaving(double seconds) const;

    /// Plays a state of the window's Animator that takes the window away, with taps held meanwhile; gives the
    /// length of its clip.
    float PlayLeavingAnimation(const std::string& state, std::string_view path = ".") const;

    /// The manager's steps. A window on which they are called directly stays in the manager's lists.
    void OpenWindow(const IntentData& objs);
    void CloseWindow(bool destroy);
    void ReloadWindow();
    void ShowUI();
    void HideUI();
    void DestroyUI();

    /// The descendant of `par`, or of the window; empty when there is none.
    Handle<SceneObject> FindObj(std::string_view path, const Handle<SceneObject>& par = {}) const;

    /// Like FindObj, and adds a listener if there is a button. A missing child is logged.
    Handle<SceneObject> BindEvent(std::string_view target, const Handle<SceneObject>& par,
                                  std::function<void(Handle<SceneObject>)> callback) const;

    UIWindowType m_WindowType = UIWindowType::Normal;
    UIWindowLayer uiWindowLayer = UIWindowLayer::None;
    bool mIsOpen = false;

protected:
    /// Once, after the plain labels were localised: the place to bind children.
    virtual void PrivateAwake() {}

    /// At each opening, after the window is shown.
    virtual void OnOpenWindow(const IntentData& objs) {}

    /// Before the window is hidden or destroyed.
    virtual void OnCloseWindow(bool destroy) {}
    virtual void OnReloadWindow() {}

private:
    friend class UIManager;

    void OnCreate() final;

    std::string mWindowName;

    /// What has been added to the sorting orders of its template.
    int orderOffset_ = 0;
    bool closing_ = false;
};

} // namespace lorimel
