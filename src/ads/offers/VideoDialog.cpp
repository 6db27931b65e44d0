/*
 * Runs the listeners of the `CommonPanelData` that `Show` stores, then closes. Back acts as the
 * close button if that is displayed, else as OK; when neither may close the window, it stays open
 * and back is still consumed.
 */
#include "ads/offers/VideoDialog.h"

namespace lorimel {

bool VideoDialog::OnBack()
{
    if (data_.displayCloseBtn)
        OnClose();
    else if (!data_.clickOkNotClose)
        OnOk();
    return true;
}

void VideoDialog::OnOk()
{
    // Called through a copy, since a listener that shows this window again replaces `data_` while
    // it runs.
    if (const std::function<void()> listener = data_.okListener)
        listener();
    if (!data_.clickOkNotClose)
        CloseButtonClick();
}

void VideoDialog::OnClose()
{
    // `thirdBtnListener` takes precedence; `cancelListener` runs only when there is none.
    if (const std::function<void()> listener = data_.thirdBtnListener ? data_.thirdBtnListener : data_.cancelListener)
        listener();
    CloseButtonClick();
}

void VideoDialog::Show(const IntentData& objs)
{
    if (!objs.Has(0))
        return;
    data_ = objs.Get<CommonPanelData>(0);
    Fill();
}

} // namespace lorimel
