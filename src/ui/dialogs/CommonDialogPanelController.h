#pragma once

#include "ui/dialogs/MessageFit.h"
#include "ui/popup/CommonPanelData.h"
#include "ui/window/PopWindow.h"

#include <optional>

namespace lorimel {

/// A title, a message and one or two buttons. Opened with a CommonPanelData.
///
/// The listener of OK runs while the dialog is still open; those of cancel and close, after it has gone. A long message
/// makes the board grow (MessageFit).
class CommonDialogPanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override { ReturnToHomeScreen(); }

    void OnOk();
    void OnCancle();
    void OnClose();
    void CloseThen(const std::function<void()>& listener);

    CommonPanelData data_;
    int timesShown_ = 0;
    std::optional<MessageFit> fit_;
};

} // namespace lorimel
