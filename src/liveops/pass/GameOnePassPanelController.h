#pragma once

#include "gamedata/tables/ActivityTables.h"
#include "ui/reward/AddGoodData.h"
#include "ui/window/PopWindow.h"

#include <vector>

namespace lorimel {

class BoundChildren;

/// The medal pass: the medals held, a bar over its five steps, and the time left. Opening it pays the highest step
/// reached, if that is unpaid; steps passed on the way stay unpaid. With every step reached, coins start a new round.
class GameOnePassPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void SetRewardBoxStatus();
    void SetFill(float fill);
    void GetRewards(int index, int groupType);
    void CloseBtn();
    void RewardAllThenEnd();
    void ResetActivityByCoin();
    void resetUI();

    std::vector<TableMakeBreakthroughReward> tables_;
};

} // namespace lorimel
