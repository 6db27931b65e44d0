#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// The window before every level: its goals, the boosters to start with, and Play. Opened with 0 from the home, or with
/// 1 over a level that was lost or given up.
class GameStartPanelController : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    static constexpr int kPlay = 0;
    static constexpr int kRetry = 1;

    bool OnBack() override;
    void CloseButtonClick() override;
    /// Offers a video for three more moves. The panel opens without.
    void RefreshUIByAd(bool offered);
    /// At the level that unlocks them, starts the guide to the boosters.
    Routine ShowGuide();

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnRelease() override;

    void PlayGameClick();
    void handlerPlayLogic();
    void AskForLives();
    void AddThreeMoveClick();
    void WatchVideoClose(bool success);

    bool retry_ = false;
    /// Until the panel has been answered.
    bool valid_ = true;
};

/// A hard level's panel differs only in its looks.
class GameStartPanelDifficultController final : public GameStartPanelController {};

} // namespace lorimel
