#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;
class PublicTitleBar;
class RewardItem;

/// The reward for a complete day. Opened with a RewardList and a RewardCallback.
///
/// Opening it is the claim: the goods are credited, and the closing task is offered, before anything moves.
class GameTaskRewardController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void Continue();
    Routine PlayAwardFlyEffect();
    void PlayFlyAnim(RewardItem& item);
    void playHitAnim(GoodId goods);
    void FinishAnim();

    Handle<PublicTitleBar> currencyGroup_;
    std::vector<Handle<RewardItem>> awardList_;
    RewardCallback callback_;
    bool clicked_ = false;
};

} // namespace lorimel
