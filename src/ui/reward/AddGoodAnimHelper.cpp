/*
 * Shows rewards as items under its own object, then sends them off one per frame to their counters
 * and rolls the numbers there. SetGoodDatas fills a list of items, and playAnim hands that list to
 * a routine that waits, launches the flights and lets each landing start its own roll. The end of
 * the last item's roll triggers the caller's callback.
 */
#include "ui/reward/AddGoodAnimHelper.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/object/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/graphics/LabelBase.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "ui/currency/PublicTitleBar.h"
#include "ui/reward/RewardItem.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

namespace {

constexpr float kWaitSeconds = 0.5f;
constexpr float kFlySeconds = 1.1f;
constexpr float kRollSeconds = 0.9f;
constexpr float kLandingScale = 0.4f;
constexpr float kSparkleScale = 0.6f;
// The farthest that a flight may bend to either side of its start; the random choice keeps the
// paths of several items apart.
constexpr float kWidestBend = 1.5f;

// The layout is on while the items are being placed and off before they fly, so that it does not
// compete with the tweens for their positions. A container without a layout is left as it is.
void SwitchLayout(const SceneObject& container, bool on)
{
    if (const Handle<LayoutGroup> layout = container.GetComponent<LayoutGroup>())
        layout->SetEnabled(on);
}

} // namespace

void AddGoodAnimHelper::initView(Handle<PublicTitleBar> titleBar, Handle<SceneObject> matchGoodsObj)
{
    titleBar_ = std::move(titleBar);
    matchGoodsObj_ = std::move(matchGoodsObj);
}

// Items are appended, so several calls before playAnim end up in one flight.
void AddGoodAnimHelper::SetGoodDatas(const RewardList& goodDatas)
{
    SwitchLayout(Owner(), true);
    for (const AddGoodData& reward : goodDatas)
        awardList_.push_back(RewardItem::Create(reward, OwnerHandle()));
}

void AddGoodAnimHelper::playAnim(std::function<void()> callback)
{
    // Moving the list out leaves it empty for the next batch and keeps a second call from flying
    // the same items again.
    if (!awardList_.empty())
        StartRoutine(PlayAwardFlyEffect(std::exchange(awardList_, {}), std::move(callback)));
}

// Both parameters are taken by value because the routine goes on running after the call that
// started it has returned.
Routine AddGoodAnimHelper::PlayAwardFlyEffect(std::vector<Handle<RewardItem>> items, std::function<void()> callback)
{
    const std::function<void()> finish = [callback] {
        MUserInfoManager& player = MUserInfoManager::Instance();
        player.NotifyChanged(GoodId::Coin, player.GetCoins(), false);
        if (callback)
            callback();
    };

    co_yield Seconds{kWaitSeconds};
    SwitchLayout(Owner(), false);
    for (const Handle<RewardItem>& item : items) {
        // All flights and rolls last equally long, so the item launched last is also the last to
        // finish, and it alone carries the callback. That comes about 2.5 seconds after the start:
        // 0.5 waiting, 1.1 flying and 0.9 rolling, plus a frame per item.
        PlayFlyAnim(item, item == items.back() ? finish : nullptr);
        co_yield NextFrame{};
    }
}

void AddGoodAnimHelper::PlayFlyAnim(const Handle<RewardItem>& item, std::function<void()> rolled)
{
    const Handle<SceneObject> counter = titleBar_->TargetOf(item->Reward().type);
    const Vec3 start = item->Owner().Position();
    const Vec3 end = (counter ? counter : matchGoodsObj_)->Position();
    const Vec3 bend = start + Vec3{Random::Range(-kWidestBend, kWidestBend), (start.y + end.y) / 2, 0};

    item->TakeOff();
    std::vector<Handle<SceneObject>> sparkles;
    for (const Handle<ParticleSystem>& sparkle :
         item->Child("AwardImage/AwardEffect")->GetComponentsInChildren<ParticleSystem>())
        sparkles.push_back(sparkle->OwnerHandle());
    // Each step of the way sets off a fresh shrink from where the last one left it.
    Tweens::FollowPath(item, {bend, end}, kFlySeconds, PathType::CatmullRom)
        .OnUpdate([flying = item->OwnerHandle(), sparkles = std::move(sparkles)] {
            Tweens::Scale(flying, kLandingScale, kFlySeconds);
            for (const Handle<SceneObject>& sparkle : sparkles)
                Tweens::Scale(sparkle, kSparkleScale, kFlySeconds);
        })
        .OnComplete([this, item, rolled = std::move(rolled)] {
            // The reward is read from the item, so the item is destroyed only after the roll has
            // been set up.
            PlayNumIncreaseAnim(item->Reward(), rolled);
            Destroy(item->OwnerHandle());
        });
}

void AddGoodAnimHelper::PlayNumIncreaseAnim(const AddGoodData& reward, std::function<void()> rolled)
{
    const bool isTime = reward.type == GoodId::InfiniteEnergy;
    // The remaining time is taken to include the gain already, so the start is worked back from
    // it: with 4000 seconds left and 1800 added, the roll goes from 2200 to 4000. If only 1799 are
    // left, the start is held at 0 instead of -1.
    const int start =
        isTime ? std::max(MLifeManager::Instance().RemainInfiniteSecond() - reward.addValue, 0) : reward.beforeValue;
    int end = start + reward.addValue;

    // Goods without a label here still get a roll that shows nothing, because its end is what runs
    // the callback.
    Handle<LabelBase> label;
    if (reward.type == GoodId::Coin) {
        label = titleBar_->CoinText();
    } else if (reward.type == GoodId::Star) {
        label = titleBar_->StarText();
    } else if (reward.type == GoodId::Energy) {
        label = titleBar_->EnergyText();
        end = std::min(end, MLife::LifeMaxCount);
    } else if (isTime) {
        label = titleBar_->CountDownText();
    }

    PublicTitleBar::PlayArrivalSound(reward.type);
    const auto show = [label, isTime](int value) {
        if (label)
            label->SetText(isTime ? CommonUtil::SecondToTimeFormat(value) : UIUtils::FormatNumber(value));
    };
    Tweens::Value(start, end, kRollSeconds, show).BoundTo(this).OnComplete(std::move(rolled));
}

} // namespace lorimel
