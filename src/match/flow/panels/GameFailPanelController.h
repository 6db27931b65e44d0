#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

class BoundChildren;

/// Out of moves: shows what is left of the goals, and offers more moves for coins or for a video. The session waits for
/// the answer in `selectMoveBoosterResult`. Price and moves are the same however often they are bought.
class GameFailPanelController final : public PopWindow {
public:
    /// What it binds by path, for the content check.
    static const BoundChildren kBoundChildren;

    bool OnBack() override;
    /// Gives the level up.
    void CloseButtonClick() override;

private:
    void Initialize() override;
    void Show(const IntentData& objs) override;
    void OnCloseWindow(bool destroy) override;

    Routine ControlButtonInteractable();
    void showAds();
    void buyAddMoves();
};

} // namespace lorimel
