/*
 * Pays out a complete day's goods while the window opens, and leaves the rest to show. Show
 * credits each gain, marks the day's reward as claimed and starts the next day task; nothing after
 * that changes what the player owns. Continue, reached from the button or the back key, starts
 * PlayAwardFlyEffect, which sends the items to their counters and waits for them to land.
 * FinishAnim then closes the window and answers the callback.
 */
#include "home/tasks/list/GameTaskRewardController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/layout/LinearLayout.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/family/Sound.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/StoreManager.h"
#include "home/tasks/GameTaskSubSystem.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageDayTask.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/reward/RewardItem.h"
#include "ui/window/BoundChildren.h"

namespace lorimel {

namespace {

/// Where goods fly to that have no counter in the bar.
constexpr char kMatchGoods[] = "MatchGoods";
constexpr char kMatchGoodsBurst[] = "MatchGoods/tools_boom";

constexpr float kNumIncreaseTime = 0.5f;
constexpr int kPathSteps = 10;
constexpr float kLandingScale = 0.6f;

} // namespace

const BoundChildren GameTaskRewardController::kBoundChildren{"GameTaskReward", {kMatchGoodsBurst}};

void GameTaskRewardController::Initialize()
{
    currencyGroup_ = Child("UICurrencyGroup")->AddComponent<PublicTitleBar>();
    SetText("MatchGoods/LevelText", std::to_string(MUserInfoManager::Instance().GetLevel()));
    SetVisible(kMatchGoodsBurst, false);
    OnClick("ContinueGroup/ContinueButton", &GameTaskRewardController::Continue);
}

void GameTaskRewardController::Show(const IntentData& objs)
{
    PlaySound(Sound::DayRewardOpen);
    // With fewer than two arguments nothing is credited and the day stays unclaimed. The list and
    // the callback are then both empty, which Continue and FinishAnim allow for.
    if (objs.size() < 2)
        return;

    callback_ = objs.GetOr<RewardCallback>(1);
    for (const AddGoodData& gain : objs.Get<RewardList>(0)) {
        const Handle<RewardItem> item = RewardItem::Create(gain, Child("RewardGroup"));
        // The day's reward shows the small pictures, and its counts without separators.
        item->SetSprite("IconImage", StoreManager::Instance().GetResourceIcon(gain.type));
        // An addValue of 50 reads "x50". InfiniteEnergy is left with the text that the item
        // already has.
        if (gain.type != GoodId::InfiniteEnergy)
            item->SetText("QuantityText", fmt::format("x{}", gain.addValue));
        awardList_.push_back(item);
        MUserInfoManager::Instance().AddGoods(gain.type, gain.addValue, AubrellPos::TaskRewardGift);
    }
    GameTaskSubSystem& tasks = GameTaskSubSystem::Instance();
    // Marked before the next task is started, so that StartAnotherDayTask runs with the reward
    // already recorded as claimed.
    tasks.CurrentDayStorage()->awards = true;
    tasks.StartAnotherDayTask();
}

bool GameTaskRewardController::OnBack()
{
    Continue();
    return true;
}

void GameTaskRewardController::Continue()
{
    // The exchange yields the old value, so the first call passes and later ones stop here. The
    // flag is not reset, which keeps the flight and the callback to a single run.
    if (std::exchange(clicked_, true))
        return;
    // With nothing to fly the window must still close and answer its opener, so the flight alone
    // is skipped.
    if (awardList_.empty()) {
        DebugUtil::LogError("错误，没有奖励");
        FinishAnim();
        return;
    }
    StartRoutine(PlayAwardFlyEffect());
}

Routine GameTaskRewardController::PlayAwardFlyEffect()
{
    // An active layout could move its children back into the row while they fly.
    Child<RowLayout>("RewardGroup")->SetEnabled(false);
    for (const Handle<RewardItem>& item : awardList_)
        PlayFlyAnim(*item);
    PlaySound(Sound::DayRewardFlies);
    DebugUtil::Log("飞道具完成，关闭弹窗");
    PlayLeavingAnimation("GameTaskReward_disappear");
    // The extra half second leaves time for the arrival effects between the landing and the close.
    co_yield Seconds{RewardItem::kFlySeconds + kNumIncreaseTime};
    FinishAnim();
}

void GameTaskRewardController::PlayFlyAnim(RewardItem& item)
{
    const GoodId goods = item.Reward().type;
    Handle<SceneObject> target = currencyGroup_->TargetOf(goods);
    if (!target) {
        target = Child(kMatchGoods);
        // Several goods without a counter share this target. It pops in for the first one only,
        // since the next finds it active.
        if (!target->ActiveSelf()) {
            target->SetActive(true);
            PlayAnimation("PopIn", kMatchGoods);
        }
    }
    const Handle<SceneObject> flying = item.OwnerHandle();

    item.TakeOff();
    // Each step of the way sets off a fresh shrink towards the landing size from where the last one left it, so
    // most of the shrinking comes early.
    Tweens::FollowPath(flying, CommonUtil::GenerateBezierPoints1(flying->Position(), target->Position(), kPathSteps),
                       RewardItem::kFlySeconds, PathType::Linear)
        .Eased(Ease::OutSine)
        .OnUpdate([flying] { Tweens::Scale(flying, kLandingScale, RewardItem::kFlySeconds); })
        .OnComplete([this, flying, goods] {
            // The item is hidden rather than destroyed, so the handles in awardList_ stay good.
            flying->SetActive(false);
            playHitAnim(goods);
        });
}

void GameTaskRewardController::playHitAnim(GoodId goods)
{
    // The bar was filled as the window opened, before the reward was paid, and keeps those amounts.
    currencyGroup_->PlayArrival(goods);
    if (!currencyGroup_->TargetOf(goods))
        SetVisible(kMatchGoodsBurst, true);
}

void GameTaskRewardController::FinishAnim()
{
    CloseWindowWithinUIMgr();
    if (callback_)
        callback_(0);
}

} // namespace lorimel
