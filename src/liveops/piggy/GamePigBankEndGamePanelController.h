#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// After a won level while the piggy bank runs: the coins that the win dropped into it, counted up on its bar.
/// Opened with the continuation of the level's end, which runs however the window is left.
class GamePigBankEndGamePanelController final : public PopWindow {
public:
    using Continuation = std::function<void()>;

    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;

    void SetProgress(int coins);
    void Continue();

    Continuation callback_;
    int totalCoins_ = 0;
};

} // namespace lorimel
