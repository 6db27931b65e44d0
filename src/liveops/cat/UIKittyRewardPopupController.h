#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

/// What the cat brings for the feed just given. Every way out of it claims the reward.
class UIKittyRewardPopupController final : public UIWindowController {
public:
    bool OnBack() override;

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void OnClaim();

    bool animating_ = false;
};

} // namespace lorimel
