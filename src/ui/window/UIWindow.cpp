/*
 * Carries a window through opening, hiding and destruction, and sends its own wish to close
 * through the manager. OpenWindow shows the object before its hook runs, while CloseWindow runs
 * its hook before mIsOpen is cleared and the object goes. The taps that are held during a leaving
 * animation last as long as the clip that is played.
 */
#include "ui/window/UIWindow.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/events/TapHold.h"
#include "engine/ui/widgets/Button.h"
#include "gamedata/family/Sound.h"
#include "sdk/core/DebugUtil.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void UIWindow::OnCreate()
{
    // Before PrivateAwake, so that text which a subclass writes there is not localised a second
    // time.
    LocalizePlainLabels();
    PrivateAwake();
}

bool UIWindow::OnBack()
{
    PlaySound(Sound::Back);
    return CloseWindowWithinUIMgr(true);
}

bool UIWindow::TakesTaps() const
{
    const CanvasGroup* group = FindEnabled<CanvasGroup>(Owner());
    // A root without an enabled CanvasGroup counts as one that takes taps.
    return !group || group->BlocksRaycasts();
}

bool UIWindow::CloseWindowWithinUIMgr(bool destroy)
{
    // By now the name may belong to a newer window.
    UIManager& manager = UIManager::Instance();
    // The comparison by pointer keeps a window that was replaced from closing its successor; the
    // result is then false, and the manager's CloseWindow is not called.
    return manager.GetUIWindow(mWindowName) == this && manager.CloseWindow(mWindowName, destroy);
}

void UIWindow::SwallowTapsWhileLeaving(double seconds) const
{
    TapHold::Leave(mIsOpen, TakesTaps(), seconds);
}

float UIWindow::PlayLeavingAnimation(const std::string& state, std::string_view path) const
{
    const float seconds = PlayAnimation(state, path);
    SwallowTapsWhileLeaving(seconds);
    return seconds;
}

void UIWindow::OpenWindow(const IntentData& objs)
{
    ShowUI();
    OnOpenWindow(objs);
}

void UIWindow::CloseWindow(bool destroy)
{
    OnCloseWindow(destroy);
    if (destroy)
        DestroyUI();
    else
        HideUI();
}

void UIWindow::ReloadWindow()
{
    ShowUI();
    OnReloadWindow();
}

void UIWindow::ShowUI()
{
    mIsOpen = true;
    if (OwnerHandle())
        Owner().SetActive(true);
    else
        DebugUtil::Log("UI已被销毁:{}", mWindowName);
}

void UIWindow::HideUI()
{
    mIsOpen = false;
    Owner().SetActive(false);
}

void UIWindow::DestroyUI()
{
    mIsOpen = false;
    Destroy(OwnerHandle());
}

Handle<SceneObject> UIWindow::FindObj(std::string_view path, const Handle<SceneObject>& par) const
{
    return (par ? par : OwnerHandle())->Find(path);
}

Handle<SceneObject> UIWindow::BindEvent(std::string_view target, const Handle<SceneObject>& par,
                                        std::function<void(Handle<SceneObject>)> callback) const
{
    // A child without a Button, or an empty callback, gets no listener and no log line, but the
    // child is still returned.
    Handle<SceneObject> found = FindObj(target, par);
    if (!found)
        DebugUtil::LogError("未找到　{}/{}", Owner().Name(), target);
    else if (const Handle<Button> button = found->GetComponent<Button>(); button && callback)
        button->onClick.Add([found, callback = std::move(callback)] { callback(found); });
    return found;
}

} // namespace lorimel
