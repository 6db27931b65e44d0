#pragma once

#include "screens/lives/LivesWindow.h"

namespace lorimel {

/// The lives window that the game opens. Its second intent datum, an optional int, is 1 on the way to a retry: then
/// bought lives arrive at once, and no video is offered on leaving.
class GameLifeSimplePanelController final : public LivesWindow {
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;
    void ShowLives(int lives, bool infinite) override;
    void OpenShop() override;

    void RefillLifeButtonClick();
    void showWatchVideoAds();

    int fromRetry_ = 0;
};

} // namespace lorimel
