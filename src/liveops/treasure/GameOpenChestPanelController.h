#pragma once

#include "engine/routine/Routine.h"
#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// The treasure map: how far the run has come, its three chests and the play button. Showing it opens the chest that
/// the run has just reached. Opened with true for a run to play, and otherwise it shows the time until the next.
class GameOpenChestPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    bool OnBack() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnPause(bool paused) override;

    void RefreshInterface();
    /// Puts the marker on that chest, and their badges on those after it. Chests count from 1.
    void ShowAwards(int next) const;
    void SetPlayable(bool playable) const;
    void showCountDownTimer() const;
    void ShowTreasureTimer(bool isCounting);

    Routine GetRewards(int chest);
    void OpenBoxResult(int type);
    void PlayGameClick();

    bool isOpeningChest_ = false;
    bool isFinishTask_ = false;
};

} // namespace lorimel
