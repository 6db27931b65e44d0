#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/UIWindowController.h"

namespace lorimel {

/// What the cat brings for the feed just given, which the feed has paid already. Every way out of it shows the reward
/// landing. Opened without the feed's reward, it shows the stage's and gives it at the claim.
class UIKittyRewardPopupController final : public UIWindowController {
public:
    bool OnBack() override;

private:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;
    void OnClaim();

    RewardList reward_;
    bool animating_ = false;
};

} // namespace lorimel
