/*
 * Builds an item from the template and animates it, mostly by tweens on its own object. Create
 * fills the copy once; after that PopIn, TakeOff and FlyTo change how it looks and where it
 * stands. TakeOff and FlyTo first complete the tweens on the item, so it may be sent off before
 * its pop-in has ended. FlyTo does not raise the item; a caller that wants it in front of the
 * windows calls Rise or TakeOff as well.
 */
#include "ui/reward/RewardItem.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "framework/assets/AssetLoaderUtils.h"
#include "framework/util/CommonUtil.h"
#include "gamedata/tables/StoreManager.h"
#include "ui/window/UIRoot.h"

#include <fmt/format.h>

namespace lorimel {

Handle<RewardItem> RewardItem::Create(const AddGoodData& reward, const Handle<SceneObject>& parent)
{
    const auto source =
        AssetLoaderUtils::Instance().GetTemplate("UI/Match3Submodule/Export/UI/Item", "GameTaskRewardItem");
    Handle<RewardItem> item = Instantiate(source, parent)->GetOrAddComponent<RewardItem>();
    item->reward_ = reward;
    item->Owner().SetName(EnumName(reward.type));
    // Unlike the counters, an amount gained has no thousands separators.
    item->SetText("QuantityText", reward.type == GoodId::InfiniteEnergy ? CommonUtil::TimeFormat(reward.addValue)
                                                                        : fmt::format("x{}", reward.addValue));
    item->SetSprite("IconImage", StoreManager::Instance().GetResourceIcon(reward.type));
    return item;
}

void RewardItem::PopIn(float delay)
{
    constexpr float kPopSeconds = 0.4f;
    // Set at once and not by the tween, so the item stays out of sight through the delay as well.
    Owner().SetLocalScale(0);
    Tweens::Scale(Owner(), 1, kPopSeconds).Eased(Ease::OutBack).Delayed(delay);
}

void RewardItem::TakeOff()
{
    Tweens::Complete(Owner());
    PlayAnimation("rest");
    SetVisible("QuantityText", false);
    SetVisible("BgImage", false);
    SetVisible("AwardImage/AwardEffect", true);
    Rise();
}

void RewardItem::Rise()
{
    Owner().GetOrAddComponent<Canvas>()->SetSortingOrder(UIRoot::Instance().mCanvasOrder + UIRoot::kFlyingOrder);
}

void RewardItem::FlyTo(const Handle<SceneObject>& target, std::function<void()> landed)
{
    constexpr int kPathSteps = 10;
    constexpr float kLandingScale = 0.6f;

    Tweens::Complete(Owner());
    SetVisible("QuantityText", false);
    // The curve's bend is worked out in the plane z = 0.
    std::vector<Vec3> path = CommonUtil::GenerateBezierPoints1(Owner().Position(), target->Position(), kPathSteps);
    // The curve gives x and y; each point takes the item's own depth, so that it does not shift in
    // z on the way.
    for (Vec3& point : path)
        point.z = Owner().Position().z;

    // Each step of the way sets off a fresh shrink from where the last one left it, so most of it comes early.
    Tweens::FollowPath(Owner(), std::move(path), kFlySeconds, PathType::Linear)
        .Eased(Ease::OutSine)
        .OnUpdate([flying = OwnerHandle()] { Tweens::Scale(flying, kLandingScale, kFlySeconds); })
        .OnComplete([this, landed = std::move(landed)] {
            // Hidden, not destroyed, before the callback runs. The callback is called without a
            // test, so it must hold a function.
            Owner().SetActive(false);
            landed();
        });
}

} // namespace lorimel
