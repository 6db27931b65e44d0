#pragma once

#include "screens/lives/LivesWindow.h"

namespace lorimel {

/// The lives window with a video beside the refill.
class GameLifePanelController final : public LivesWindow {
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void ShowLives(int lives, bool infinite) override;
    void OpenShop() override;

    void refillLife();
    void freeLife();
    void OnShowRewardCallback(bool success);
};

} // namespace lorimel
