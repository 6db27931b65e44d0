/*
 * Hides the home screen's room info while this window is open and shows it again on closing, by
 * button or by back, before the opener's callback runs.
 */
#include "home/ending/UIFinishedRoomSaveShareController.h"

#include "gamedata/family/Sound.h"
#include "home/screen/UIDecorationMainController.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

void ShowRoomInfo(bool show)
{
    if (const auto screen = UIManager::Instance().GetOpenedWindow<UIDecorationMainController>())
        screen->ShowRoomInfo(show);
}

} // namespace

void UIFinishedRoomSaveShareController::PrivateAwake()
{
    OnClick("Top/CloseButton", &UIFinishedRoomSaveShareController::BtnClose_Click);
}

void UIFinishedRoomSaveShareController::OnOpenWindow(const IntentData& objs)
{
    callBack_ = objs.GetOr<std::function<void()>>(0);
    ShowRoomInfo(false);
}

bool UIFinishedRoomSaveShareController::OnBack()
{
    BtnClose_Click();
    return true;
}

void UIFinishedRoomSaveShareController::BtnClose_Click()
{
    ShowRoomInfo(true);
    PlaySound(Sound::Back);
    CloseWindowWithinUIMgr(true);
    // The callback is moved out before it is called, so the member is already empty and neither a
    // second close nor one made from within the callback can run it again.
    if (const auto callBack = std::exchange(callBack_, {}))
        callBack();
}

} // namespace lorimel
