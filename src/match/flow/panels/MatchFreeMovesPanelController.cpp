/*
 * A dialog whose texts, buttons and listeners come from the CommonPanelData it is opened with;
 * Back is mapped to one of its two buttons.
 */
#include "match/flow/panels/MatchFreeMovesPanelController.h"

namespace lorimel {

void MatchFreeMovesPanelController::Initialize()
{
    OnClick("BaseBoard/CloseButton", &MatchFreeMovesPanelController::OnClose);
    OnClick("QuitButton/GreenImage", &MatchFreeMovesPanelController::OnOk);
}

void MatchFreeMovesPanelController::Show(const IntentData& objs)
{
    // Opened without data, the panel keeps its texts and has no new listeners.
    if (!objs.Has(0))
        return;
    data_ = objs.Get<CommonPanelData>(0);
    SetText("BaseBoard/TitleText", data_.title);
    SetText("BaseBoard/LoseText", data_.message);
    SetText("QuitButton/GreenImage/Text", data_.okBtnName);
    SetVisible("BaseBoard/CloseButton", data_.displayCloseBtn);
}

bool MatchFreeMovesPanelController::OnBack()
{
    // Back acts as the close button if that is shown, otherwise as OK. If OK would not close the
    // window either, Back does nothing.
    if (data_.displayCloseBtn)
        OnClose();
    else if (!data_.clickOkNotClose)
        OnOk();
    return true;
}

void MatchFreeMovesPanelController::OnOk()
{
    // A copy, since the listener may open this window again with other data.
    const CommonPanelData data = data_;
    if (data.okListener)
        data.okListener();
    if (!data.clickOkNotClose)
        CloseWindowWithinUIMgr();
}

void MatchFreeMovesPanelController::OnClose()
{
    // The third button's listener takes precedence over the cancel listener; with neither, the
    // window just closes.
    if (const auto listener = data_.thirdBtnListener ? data_.thirdBtnListener : data_.cancelListener)
        listener();
    CloseWindowWithinUIMgr();
}

} // namespace lorimel
