#pragma once

#include "engine/object/Component.h"
#include "ui/reward/AddGoodData.h"

namespace lorimel {

class PublicTitleBar;
class RewardItem;

/// The presentation of the reward windows for any screen: it shows goods under its own object, flies them to a bar and
/// rolls the bar's numbers. It credits nothing. Call initView, SetGoodDatas and playAnim, in that order.
class AddGoodAnimHelper final : public Component {
public:
    /// Goods that have no counter on the bar fly to `matchGoodsObj`.
    void initView(Handle<PublicTitleBar> titleBar, Handle<SceneObject> matchGoodsObj);
    void SetGoodDatas(const RewardList& goodDatas);

    /// Calls back when the last roll has ended; without goods, never.
    void playAnim(std::function<void()> callback);

private:
    Routine PlayAwardFlyEffect(std::vector<Handle<RewardItem>> items, std::function<void()> callback);
    void PlayFlyAnim(const Handle<RewardItem>& item, std::function<void()> rolled);
    void PlayNumIncreaseAnim(const AddGoodData& reward, std::function<void()> rolled);

    Handle<PublicTitleBar> titleBar_;
    Handle<SceneObject> matchGoodsObj_;
    std::vector<Handle<RewardItem>> awardList_;
};

} // namespace lorimel
