#pragma once

#include "ui/window/PopWindow.h"

#include <array>

namespace lorimel {

class BoundChildren;

/// The offer of more moves for coins, for a level that is about to be lost with a level of the win streak at stake.
/// Opened with how often the level has been retried. However it is closed, the level gets its answer.
class GameWinStreekRecommentPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    static constexpr int totalCount = 3;
    /// The coin shop's row of the moves.
    static constexpr int boosterId = 1010;

    bool OnBack() override;

    /// The name under which the moves are queued, by the retries so far.
    static std::string BoosterName(int retryCount);

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnCloseWindow(bool destroy) override;

    void showWinStreakRewards() const;
    void closePanel();
    void continueBuyStep();

    std::array<Handle<SceneObject>, totalCount> levelObjs;
    int coin = 0;
    int moveCount = 0;
    std::string boosterName = BoosterName(0);
    int retryCount = 0;
    /// The level has its answer, or is about to have it from the video offer.
    bool answered_ = false;
};

} // namespace lorimel
