/*
 * Opens a message box with a picture through UIManager, and does nothing more when no window could
 * be opened.
 */
#include "ads/UIFreeDiamondsPopupController.h"

#include "ui/widgets/UIUtils.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void UIFreeDiamondsPopupController::Popup(const PopupInfo& info)
{
    const auto box = UIManager::Instance().OpenWindow<UIFreeDiamondsPopupController>();
    if (!box)
        return;
    // The caller's info is const, so a copy is made to drop the cancel callback; PrivateAwake
    // binds no cancel button.
    PopupInfo shown = info;
    shown.onButtonCancel = nullptr;
    box->Fill(shown);
    UIUtils::SetImage(box->Child("PopupContent/VerticalGroup/LoadsOfDiamondsImage"), info.imgPath);
}

void UIFreeDiamondsPopupController::PrivateAwake()
{
    BindBox({.content = "PopupContent/VerticalGroup/PackTitleImage/Text",
             .ok = "PopupContent/ButtonGroup/WatchButton",
             .close = "PopupContent/PopupBase/CloseButton"});
}

} // namespace lorimel
