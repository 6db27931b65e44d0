#pragma once

#include "ui/reward/AddGoodData.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;
class PublicTitleBar;

/// Closes a won level. Opened with a RewardList, stars first and coins second, which has been paid already: the
/// counters start from what the player had before, and Continue flies the rewards into them.
class GameWinPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    /// Continues, since there is nothing to go back to.
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    Routine KeepEnergyFresh();
    void UpdateEnergy();
    void ClickContineBtn();
    void flyStar();
    Routine flyCoin();
    void backhome();
    void LeaveLevel();

    /// Shows the counters as every other bar does; in this panel it only shows.
    Handle<PublicTitleBar> bar_;
    AddGoodData coins_;
    bool leaving_ = false;
};

} // namespace lorimel
