/*
 * Queues prizes and takes them one at a time from display to claim. Show opens the window for the
 * grade, OnOpenWindow queues the prize, and Present fills the cells. The claim button or back
 * passes the rewards to PopWindowBuilder, whose callback runs Finish to drop the prize and bring
 * the next. The front of prizes_ is the prize on screen, and it stays there until Finish.
 */
#include "ui/reward/UIPublicRewardController.h"

#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "ui/popup/PopWindowBuilder.h"
#include "ui/window/UIManager.h"
#include "ui/window/UINameConst.h"
#include "ui/window/WindowRegistry.h"

namespace lorimel {

void UIPublicRewardController::Show(Data data, std::function<void()> callback)
{
    const char* name = data.viewType == RewardViewType::Best     ? UINameConst::UIPublicRewardBest
                       : data.viewType == RewardViewType::Better ? UINameConst::UIPublicRewardBetter
                                                                 : UINameConst::UIPublicRewardNormal;
    UIManager::Instance().OpenWindow(name, {std::move(data), std::move(callback)});
}

void UIPublicRewardController::PrivateAwake()
{
    // typeid(*this) gives the class of the object itself, so each grade finds its own name here.
    // The paths of the button and the cells start with it, so it has to be set first.
    body_ = WindowRegistry::NameOf(typeid(*this));
    OnClick(body_ + "/ConfirmButton", &UIPublicRewardController::OnClaimBtnClick);
}

void UIPublicRewardController::OnOpenWindow(const IntentData& objs)
{
    prizes_.push_back({objs.Get<Data>(0), objs.GetOr<std::function<void()>>(1)});
    // A size of one means that nothing else was on show. Otherwise Finish presents this prize when
    // its turn comes.
    if (prizes_.size() == 1)
        Present(prizes_.front().data);
}

void UIPublicRewardController::Present(const Data& data)
{
    constexpr std::size_t kLowerCells = 3;
    const std::string upper = body_ + "/RewardGroup/SubUpperRewardCellGroup";
    const std::string lower = body_ + "/RewardGroup/SubLowerRewardCellGroup";
    const bool twoRows = data.rewards.size() > kLowerCells;

    // Lets the next claim through; the claim of the prize before left the flag set.
    animating_ = false;
    PlaySound("general_reward");
    PlayAnimation(twoRows ? "UIPublicReward_appear2" : "UIPublicReward_appear", body_);

    auto reward = data.rewards.begin();
    SetVisible(upper, twoRows);
    // Of five rewards the first goes up, the next three go below and the fifth gets no cell,
    // though the claim still hands it on. With two, the upper row and the third lower cell are
    // hidden.
    if (twoRows)
        ShowReward(upper + "/RewardCell1", *reward++);
    for (std::size_t number = 1; number <= kLowerCells; ++number) {
        const std::string cell = lower + "/RewardCell" + std::to_string(number);
        SetVisible(cell, reward != data.rewards.end());
        if (reward != data.rewards.end())
            ShowReward(cell, *reward++);
    }
}

void UIPublicRewardController::ShowReward(const std::string& cell, const FlyAnimationData& item) const
{
    const bool isTime = item.resourceId == GoodId::InfiniteEnergy;
    SetSprite(cell + "/RewardObject", UserData::GetResourceIcon(item.resourceId, true));
    SetText(cell + "/QuantityText", isTime ? CommonUtil::TimeFormat(item.deltaCount) : std::to_string(item.deltaCount));
}

bool UIPublicRewardController::OnBack()
{
    OnClaimBtnClick();
    return true;
}

void UIPublicRewardController::OnClaimBtnClick()
{
    // A second press, or back during the claim, stops here until Present clears the flag.
    if (std::exchange(animating_, true))
        return;

    // The reference stays good even if claimed() queues another prize, as adding at the end of a
    // deque moves no elements.
    const Data& data = prizes_.front().data;
    RewardList rewards;
    for (const FlyAnimationData& reward : data.rewards)
        rewards.push_back({reward.resourceId, reward.currentCount, reward.deltaCount, {}, data.credited});
    if (data.claimed)
        data.claimed();

    PopWindowBuilder::Instance().ShowRewards(std::move(rewards), KeepingAlive(this, [this](int) { Finish(); }));
}

void UIPublicRewardController::Finish()
{
    // Moved out first, because pop_front destroys the prize that holds it.
    const std::function<void()> callback = std::move(prizes_.front().callback);
    prizes_.pop_front();

    // Before the callback, which may bring the next prize.
    if (prizes_.empty())
        CloseWindowWithinUIMgr(false);
    else if (IsAlive())
        Present(prizes_.front().data);
    if (callback)
        callback();
}

} // namespace lorimel
