/// The windows that present a prize, in three grades of splendour. Claiming hands it to the common reward window.
#pragma once

#include "ui/reward/FlyAnimationData.h"
#include "ui/window/UIWindowController.h"

#include <deque>

namespace lorimel {

enum class RewardViewType { Normal, Better, Best };

class UIPublicRewardController : public UIWindowController {
public:
    struct Data {
        RewardViewType viewType = RewardViewType::Normal;

        /// The first four are shown.
        std::vector<FlyAnimationData> rewards;
        bool hideCurrencyFinish = false;

        /// The caller has credited the rewards. Otherwise the claim does.
        bool credited = false;
        /// Called at the claim, in the same frame as the goods are credited.
        std::function<void()> claimed;
    };

    /// Calls back when the rewards have landed. A prize that comes while another is shown waits for its turn.
    static void Show(Data data, std::function<void()> callback);

    /// Claims the prize, which must not go with the window.
    bool OnBack() override;

protected:
    void PrivateAwake() override;
    void OnOpenWindow(const IntentData& objs) override;

private:
    struct Prize {
        Data data;
        std::function<void()> callback;
    };

    void Present(const Data& data);
    void ShowReward(const std::string& cell, const FlyAnimationData& item) const;
    void OnClaimBtnClick();
    void Finish();

    /// The child that holds everything, and is named like the window.
    std::string body_;
    std::deque<Prize> prizes_;
    bool animating_ = false;
};

class UIPublicRewardNormalController final : public UIPublicRewardController {};
class UIPublicRewardBetterController final : public UIPublicRewardController {};
class UIPublicRewardBestController final : public UIPublicRewardController {};

} // namespace lorimel
