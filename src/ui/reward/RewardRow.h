#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/UIView.h"

namespace lorimel {

/// A row of goods, each with its icon and amount. The template part "ui/RewardRow" carries it. It credits nothing.
///
///     Child<RewardRow>("Panel/Rewards")->Show("1001,300;3001,1");
class RewardRow final : public UIView {
public:
    /// In place of what it showed before. It shrinks the cells when they would not fit.
    void Show(const RewardList& rewards);
    void Show(std::string_view rewardString) { Show(Parse(rewardString)); }

    /// "goods,count;goods,count". Pairs that cannot be read are left out.
    static RewardList Parse(std::string_view rewardString, AubrellPos pos = {});

    /// In the order of the rewards. Each has the children "Icon" and "Count".
    const std::vector<Handle<SceneObject>>& Cells() const { return cells_; }

private:
    std::vector<Handle<SceneObject>> cells_;
};

} // namespace lorimel
