/*
 * Credits goods as the window opens, shows them in a grid and, on Continue, flies them to their
 * counters before it closes and calls back. Show may run again while the window is still open:
 * items and callbacks then pile up, and a count of the showings tells an outdated closing timer to
 * do nothing. Continue and the back key take the same path.
 */
#include "ui/reward/GameCommonRewardController.h"

#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/layout/GridLayout.h"
#include "framework/routines/TimeSheduler.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "sdk/core/DebugUtil.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/reward/RewardItem.h"

namespace lorimel {

namespace {

/// From the landing to the end of the window.
constexpr float kLandedSeconds = 0.5f;

} // namespace

void GameCommonRewardController::Initialize()
{
    currencyGroup_ = Child("UICurrencyGroup")->AddComponent<PublicTitleBar>();
    SetText("MatchGoods/LevelText", std::to_string(MUserInfoManager::Instance().GetLevel()));
    OnClick("ContinueGroup/ContinueButton", &GameCommonRewardController::ContinueButtonClicked);
}

void GameCommonRewardController::Show(const IntentData& objs)
{
    const RewardList* rewards = objs.Find<RewardList>(0);
    if (!rewards)
        return;
    if (RewardCallback callback = objs.GetOr<RewardCallback>(1))
        callbacks_.push_back(std::move(callback));

    ++timesShown_;
    // Reopening makes the button work again, so goods that arrive after a click can be collected
    // too.
    clicked_ = false;
    PlayAnimation("GameTaskReward_appear");
    // Until the goods land, the bar shows what the player had: it was made before the others were credited.
    RewardList credited;
    for (const AddGoodData& reward : *rewards) {
        if (reward.credited)
            credited.push_back(reward);
        Take(reward);
    }
    currencyGroup_->ShowBefore(credited);
    ArrangeItems();
}

void GameCommonRewardController::Take(const AddGoodData& reward)
{
    // Goods marked as credited are only displayed; adding them again would give them twice.
    if (!reward.credited)
        MUserInfoManager::Instance().AddGoods(reward.type, reward.addValue, PosOf(reward));
    const Handle<RewardItem> item = RewardItem::Create(reward, Child("RewardGroup"));
    item->Rise();
    awardList_.push_back(item);
}

void GameCommonRewardController::ArrangeItems() const
{
    constexpr int kMostInOneRow = 5;
    constexpr float kTwoRowScale = 0.78f;
    constexpr float kSecondsApart = 0.09f;

    const int count = static_cast<int>(awardList_.size());
    GridLayout& grid = *Child<GridLayout>("RewardGroup");
    grid.SetEnabled(true);
    // Up to five goods share one row. Seven give (7 + 1) / 2 = 4 columns, so rows of 4 and 3 at
    // the smaller scale. An empty list still asks for one column.
    grid.SetColumns(count <= kMostInOneRow ? std::max(count, 1) : (count + 1) / 2);
    grid.Owner().SetLocalScale(count <= kMostInOneRow ? 1 : kTwoRowScale);
    for (int index = 0; index < count; ++index)
        awardList_[index]->PopIn(kSecondsApart * static_cast<float>(index));
}

bool GameCommonRewardController::OnBack()
{
    ContinueButtonClicked();
    return true;
}

void GameCommonRewardController::ContinueButtonClicked()
{
    // Continue and back both end up here, and only the first of them counts until the window is
    // shown again.
    if (std::exchange(clicked_, true))
        return;
    if (awardList_.empty()) {
        DebugUtil::Log("错误，没有奖励");
        FinishAnim();
        return;
    }

    // The grid is switched off before the flights so that it does not hold the items in their
    // cells.
    Child<GridLayout>("RewardGroup")->SetEnabled(false);
    for (const Handle<RewardItem>& item : std::exchange(awardList_, {})) {
        const GoodId goods = item->Reward().type;
        Handle<SceneObject> target = currencyGroup_->TargetOf(goods);
        if (!target) {
            target = Child("MatchGoods");
            // Several goods may lack a counter of their own; the first of them brings the shared
            // target in, and the rest find it active.
            if (!target->ActiveSelf()) {
                target->SetActive(true);
                PlayAnimation("PopIn", "MatchGoods");
            }
        }
        item->FlyTo(target, [this, goods] { playHitAnim(goods); });
    }
    DebugUtil::Log("飞道具完成，关闭弹窗");
    PlayLeavingAnimation("GameTaskReward_disappear");

    // Whoever waits for the callback gets it even if a change of scene takes the window away first.
    TimeSheduler::Schedule(RewardItem::kFlySeconds + kLandedSeconds, KeepingAlive(this, [this, shown = timesShown_] {
                               // If the window was shown again after this click, the count has
                               // moved on, say from 1 to 2, and this timer leaves the window open.
                               // The next Continue starts a timer of its own, which then serves
                               // the earlier callbacks as well.
                               if (shown == timesShown_)
                                   FinishAnim();
                           }));
}

void GameCommonRewardController::playHitAnim(GoodId goods) const
{
    currencyGroup_->PlayArrival(goods);
    currencyGroup_->UpdateAllLabel();
    if (!currencyGroup_->TargetOf(goods)) {
        SetVisible("MatchGoods/tools_boom", true);
        PlayAnimation("Punch", "MatchGoods");
    }
}

void GameCommonRewardController::FinishAnim()
{
    CloseWindowWithinUIMgr(true);
    // The list is moved out before the loop, so a callback that opens this window again adds to a
    // fresh list instead of the one being walked.
    for (const RewardCallback& callback : std::exchange(callbacks_, {}))
        callback(0);
}

} // namespace lorimel
