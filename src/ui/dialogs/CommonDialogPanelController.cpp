/*
 * Fills one dialog window from a CommonPanelData and turns its buttons and the back key into that
 * data's listeners. Show may run again on the same window, so timesShown_ tells a click handler
 * whether the dialog still asks the question that was answered.
 */
#include "ui/dialogs/CommonDialogPanelController.h"

#include "engine/core/Log.h"
#include "engine/ui/graphics/LabelBase.h"

namespace lorimel {

void CommonDialogPanelController::Initialize()
{
    OnClick("btn_connect/OkBtn", &CommonDialogPanelController::OnOk);
    OnClick("btn_connect2/OkBtn", &CommonDialogPanelController::OnOk);
    OnClick("btn_connect2/CancelBtn", &CommonDialogPanelController::OnCancle);
    OnClick("BaseBoard/CloseButton", &CommonDialogPanelController::OnClose);
    fit_.emplace(Owner(), *Child("BaseBoard"), *LabelAt("BaseBoard/Message"));
}

void CommonDialogPanelController::Show(const IntentData& objs)
{
    if (!objs.Has(0))
        return;
    data_ = objs.Get<CommonPanelData>(0);
    ++timesShown_;

    SetText("BaseBoard/TitleText", data_.title);
    SetText("BaseBoard/Message", data_.message);
    SetText("btn_connect/OkBtn/ok", data_.okBtnName);
    SetText("btn_connect2/OkBtn/ok", data_.okBtnName);
    SetText("btn_connect2/CancelBtn/ok", data_.cancelBtnName);
    SetVisible("btn_connect", data_.cancelBtnName.empty());
    SetVisible("btn_connect2", !data_.cancelBtnName.empty());
    SetVisible("BaseBoard/CloseButton", data_.displayCloseBtn);
    // Fit measures the message, so its text has to be set first.
    fit_->Fit();
    // What a player was told is read back from the log of a run that went wrong.
    Log::Info("the player is told \"{}: {}\"", LabelAt("BaseBoard/TitleText")->Text(),
              LabelAt("BaseBoard/Message")->Text());
}

bool CommonDialogPanelController::OnBack()
{
    // Back picks the first answer on offer: close, then cancel, then OK. If OK would leave the
    // dialog open, back does nothing but still returns true.
    if (data_.displayCloseBtn)
        OnClose();
    else if (!data_.cancelBtnName.empty())
        OnCancle();
    else if (!data_.clickOkNotClose)
        OnOk();
    return true;
}

void CommonDialogPanelController::OnOk()
{
    // The listener may ask the next question, which takes this very window over.
    const int answered = timesShown_;
    // A copy, because a Show from within the listener assigns data_ and would replace the function
    // while it runs.
    if (const std::function<void()> listener = data_.okListener)
        listener();
    if (answered == timesShown_ && !data_.clickOkNotClose)
        CloseButtonClick();
}

void CommonDialogPanelController::OnCancle()
{
    CloseThen(data_.cancelListener);
}

void CommonDialogPanelController::OnClose()
{
    CloseThen(data_.thirdBtnListener ? data_.thirdBtnListener : data_.cancelListener);
}

void CommonDialogPanelController::CloseThen(const std::function<void()>& listener)
{
    // A close that is refused leaves the listener uncalled.
    if (CloseWindowWithinUIMgr(true) && listener)
        listener();
}

} // namespace lorimel
