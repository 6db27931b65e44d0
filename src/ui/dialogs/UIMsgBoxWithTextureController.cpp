/*
 * Shows a message box with a picture, reusing the base class for texts, buttons and board size.
 * Fill takes only the base part of the info, so Popup sets the image itself.
 */
#include "ui/dialogs/UIMsgBoxWithTextureController.h"

#include "ui/widgets/UIUtils.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void UIMsgBoxWithTextureController::Popup(const PopupInfo& info)
{
    const auto box = UIManager::Instance().OpenWindow<UIMsgBoxWithTextureController>();
    if (!box)
        return;
    box->Fill(info);
    UIUtils::SetImage(box->Child("BaseBoard/Image"), info.imgPath);
}

void UIMsgBoxWithTextureController::PrivateAwake()
{
    BindBox({"BaseBoard/TitleText", "BaseBoard/DescriptionText", "ButtonGroup/ConfirmButton",
             "ButtonGroup/CancelButton", "BaseBoard/CloseButton"});
}

} // namespace lorimel
