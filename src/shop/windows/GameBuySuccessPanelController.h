#pragma once

#include "shop/purchase/ShopPackageInfo.h"
#include "ui/reward/AddGoodData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// Thanks the player for a purchase that its opener has not credited. Opened with a ShopPackageInfo. At home it leads
/// to the reward window, which credits the goods, and from there back to the shop.
class GameBuySuccessPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    std::string Message() const;
    void MovePiggyBankOn() const;

    void Confirm();
    void ShowSuccessAnimation() const;
    RewardList Gains() const;

    std::optional<ShopPackageInfo> package_;
    std::string pattern_;
};

} // namespace lorimel
