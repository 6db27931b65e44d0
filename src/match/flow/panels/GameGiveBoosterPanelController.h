#pragma once

#include "gamedata/inventory/GoodId.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

/// Announces the booster that the player has just unlocked, and leads on to the home. Opened with the booster's row of
/// the coin shop. It grants nothing: reaching the level has done that.
class GameGiveBoosterPanelController final : public PopWindow {
public:
    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;

    void ShowPanelBI() const;
    void SwitchScene();

    GoodId booster_{};
    bool isClick_ = false;
};

} // namespace lorimel
