#pragma once

#include "engine/core/RunSingletons.h"
#include "ui/dialogs/UIMsgBoxWithTextureController.h"

namespace lorimel {

/// The one way to open the system dialogs. It has no state.
class UIInterface {
public:
    using Action = std::function<void()>;

    static UIInterface& Instance() { return RunSingleton<UIInterface>::Instance(); }

    /// Opens the common dialog at once. The texts may be keys.
    void ShowMsgBox(std::string title, std::string content, std::string sureBtnTxt, Action clickSure = {},
                    bool showBtnClose = true, Action clickClose = {}, bool canBackClose = true);

    /// These three open on the next frame. The common dialog has one button, whatever the description says.
    void ShowMsgBox(UIMsgBoxController::PopupInfo popupInfo);
    void ShowMsgBoxWithTexture(UIMsgBoxWithTextureController::PopupInfo popupInfo);
    void ShowUIFreeDiamondsPopup(UIMsgBoxWithTextureController::PopupInfo popupInfo);

    /// `automatic`: the game asks by itself, rather than at the player's tap.
    void ShowContactUS(bool automatic);
    void ShowRateUsUI(bool automatic);

    /// Each of these two also puts its prompt off for a day.
    void ShowLikeUsUI(bool automatic);
    /// `position` says where it was asked for.
    void ShowBindFaceBook(const std::string& position);

    /// The store's own rating dialog, which only iOS has.
    void RateUsIOS();
    void ShowContactBF(const Action& retryCallback) {}
};

} // namespace lorimel
