#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// The title screen. It asks for consent to the privacy policy until that is given; Play logs in as a guest, grants
/// the starting goods once, and leads on to the second loading screen whether or not the server answered.
class UILoginController final : public UIWindowController {
    // The privacy dialog answers by name.
    LORIMEL_DESCRIBE(UILoginController, Component, OnPrivacyAccepted, OnPrivacyRefused)

public:
    void OnPrivacyAccepted(const std::string& msg);
    void OnPrivacyRefused(const std::string& msg) { ShowPrivacy(); }

    /// Offers Facebook to a player who has not bound it.
    void SetFbBtnState();

    /// There is nothing behind this window to go back to.
    bool OnBack() override { return true; }

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;

    void ShowPrivacy() const;
    void BtnEnterClick();
    void BtnFbClick();
    void LoginBack(bool result);

    bool loggingIn_ = false;
};

} // namespace lorimel
