#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class PublicTitleBar;
class RewardItem;

/// The one place where gained goods are credited and shown. Opened with a RewardList and optionally a RewardCallback.
///
/// The goods are credited as it opens, but its bar shows the old amounts until they have flown there. Opened again
/// before it has finished, it takes the new goods in, and calls everybody back in the end.
class GameCommonRewardController : public PopWindow {
public:
    /// Collects the goods, so that whoever waits for the callback gets it.
    bool OnBack() override;

protected:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnDestroy() override { ReturnToHomeScreen(); }

    virtual AubrellPos PosOf(const AddGoodData& reward) const { return reward.pos; }

private:
    void Take(const AddGoodData& reward);
    void ArrangeItems() const;
    void ContinueButtonClicked();
    void playHitAnim(GoodId goods) const;
    void FinishAnim();

    Handle<PublicTitleBar> currencyGroup_;
    std::vector<Handle<RewardItem>> awardList_;
    std::vector<RewardCallback> callbacks_;
    bool clicked_ = false;
    int timesShown_ = 0;
};

/// The same under another name, for goods that were bought.
class AddGoodsPanelController final : public GameCommonRewardController {
private:
    void OnDestroy() override {}
    AubrellPos PosOf(const AddGoodData&) const override { return AubrellPos::BuyItemAddItem; }
};

} // namespace lorimel
