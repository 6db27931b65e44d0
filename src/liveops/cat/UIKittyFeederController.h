#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// Admiral at his bowls. One is filled for coins; the other is free at first, and then for a video.
class UIKittyFeederController final : public UIWindowController {
public:
    bool OnBack() override;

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
