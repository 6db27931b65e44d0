#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// Admiral at his bowls. One is filled for coins; the other is free at first, and then for a video.
class UIKittyFeederController final : public UIWindowController {
public:
    bool OnBack() override;

    /// Its bar only shows the amounts, and follows the goods that the reward window brought once it has gone.
    void RefreshCurrency() const;

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;

    void RefreshOffers();
    void SetPointsUI(int count) const;

    void OnClose();
    void OnDiamond();
    void OnVideo();
    void Feed();
};

} // namespace lorimel
