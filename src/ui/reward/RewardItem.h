#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// One gain as the reward windows show it: an icon in a glow, with its amount. It credits nothing.
class RewardItem final : public UIView {
public:
    static constexpr float kFlySeconds = 0.8f;

    /// From the template "GameTaskRewardItem", named after its goods.
    static Handle<RewardItem> Create(const AddGoodData& reward, const Handle<SceneObject>& parent);

    const AddGoodData& Reward() const { return reward_; }

    /// Grows out of nothing, after a delay.
    void PopIn(float delay);

    /// Comes in front of all windows, so that it stays in sight wherever it flies.
    void Rise();

    /// Sheds its amount and its glow, starts to sparkle, and rises.
    void TakeOff();

    /// Sheds its amount, keeping its glow, flies to the target on a curve while it shrinks, and hides. Switch the
    /// parent's layout off first.
    void FlyTo(const Handle<SceneObject>& target, std::function<void()> landed);

private:
    AddGoodData reward_;
};

} // namespace lorimel
