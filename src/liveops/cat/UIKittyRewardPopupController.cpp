/*
 * Shows the goods of a feed and plays their landing when the player leaves. The list comes from
 * the feeder as argument 0, already credited, or is built from the current stage without that
 * mark. Both buttons and the back key lead to OnClaim, which shows the rewards, then closes the
 * window and refreshes the feeder's bar.
 */
#include "liveops/cat/UIKittyRewardPopupController.h"

#include "gamedata/inventory/UserData.h"
#include "liveops/cat/KittySubSystem.h"
#include "liveops/cat/UIKittyFeederController.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"

namespace lorimel {

void UIKittyRewardPopupController::PrivateAwake()
{
    OnClick("GeneralPopupContent/Top/Btnclose", &UIKittyRewardPopupController::OnClaim);
    OnClick("GeneralPopupContent/ButtonGroup/ClaimButton", &UIKittyRewardPopupController::OnClaim);
}

void UIKittyRewardPopupController::OnOpenWindow(const IntentData& objs)
{
    if (const RewardList* paid = objs.Find<RewardList>(0)) {
        reward_ = *paid;
    } else {
        reward_.clear();
        for (const ItemData& item : KittySubSystem::Instance().GetCurrentReward())
            reward_.push_back(AddGoodData::Of(item.id, item.count));
    }
    int number = 0;
    for (const AddGoodData& item : reward_) {
        // Slots count from 1: the first goods go to Reward1, so the layout needs a slot for each
        // entry.
        const std::string slot = fmt::format("GeneralPopupContent/RewardGroup/Reward{}", ++number);
        SetVisible(slot, true);
        SetSprite(slot + "/RewardIcon", UserData::GetResourceIcon(item.type));
        SetText(slot + "/Amount", "x" + std::to_string(item.addValue));
    }
}

bool UIKittyRewardPopupController::OnBack()
{
    OnClaim();
    return true;
}

void UIKittyRewardPopupController::OnClaim()
{
    // The first call finds false and goes on; a second press during the landing stops here, so the
    // rewards are not shown twice.
    if (std::exchange(animating_, true))
        return;
    // The same goods would show through the next window's veil.
    SetVisible("GeneralPopupContent", false);
    PopWindowBuilder::Instance().ShowRewards(
        reward_, WhileAlive(this, [this](int) {
            CloseWindowWithinUIMgr();
            // The feeder left its bar without the reward until now, so the amounts rise once the
            // goods have landed.
            if (const auto feeder = UIManager::Instance().GetOpenedWindow<UIKittyFeederController>())
                feeder->RefreshCurrency();
        }));
}

} // namespace lorimel
