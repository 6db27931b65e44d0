#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

struct ChestRewardObj {
    /// A chest of the treasure run, from 1 to 3. A higher number is only shown: its owner pays the goods.
    int type = 0;
    /// The `TableRewardGroup` to roll.
    int randomGoodGroupId = 0;
    /// Called with `type` when the player confirms.
    std::function<void(int)> action;
};

/// Rolls what is in a chest, shows it, and pays it at once. Opened with a ChestRewardObj.
class GameChestRewardPanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    bool IsTreasureChest() const;
    void confirm();

    ChestRewardObj chest_;
};

} // namespace lorimel
