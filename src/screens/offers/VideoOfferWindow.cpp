/*
 * Copies the opener's panel data, fills the template from it and runs its listeners when the
 * buttons are clicked.
 */
#include "screens/offers/VideoOfferWindow.h"

namespace lorimel {

void VideoOfferWindow::Initialize()
{
    OnClick(paths_.watchButton, &VideoOfferWindow::OnOk);
    OnClick("BaseBoard/CloseButton", &VideoOfferWindow::OnClose);
}

void VideoOfferWindow::Show(const IntentData& objs)
{
    if (const auto* data = objs.Find<CommonPanelData>(0))
        data_ = *data;
    SetText("BaseBoard/TitleText", data_.title);
    SetText(paths_.message, data_.message);
    SetText(paths_.watchLabel, data_.okBtnName);
    SetVisible("BaseBoard/CloseButton", data_.displayCloseBtn);
}

void VideoOfferWindow::OnOk()
{
    if (const std::function<void()> listener = data_.okListener)
        listener();
    // The window stays only if the data asks for it and the subclass allows it.
    if (!data_.clickOkNotClose || !MayStayOpen())
        CloseButtonClick();
}

void VideoOfferWindow::OnClose()
{
    if (const std::function<void()> listener = data_.thirdBtnListener ? data_.thirdBtnListener : data_.cancelListener)
        listener();
    CloseButtonClick();
}

bool VideoOfferWindow::OnBack()
{
    // Back acts as the close button where that is shown, else as the watch button. With no close
    // button and clickOkNotClose set, the press is swallowed.
    if (data_.displayCloseBtn)
        OnClose();
    else if (!data_.clickOkNotClose)
        OnOk();
    return true;
}

} // namespace lorimel
