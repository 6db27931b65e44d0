#pragma once

#include "ui/window/UIView.h"

namespace lorimel {

/// The bar left of the board: the level, the moves, the goals and, once these are met, the coins being won.
class MatchLeftController final : public UIView {
public:
    /// Shows the running session.
    void Init();
    void GotoLabby();

    Handle<LabelBase> moveCount;
    /// The coin of the bonus counter.
    Handle<SceneObject> bonusTarget;

private:
    void OnCreate() override;

    void ShowLevel();
    void ShowBonusInPlaceOfGoals(bool bonus);
    void MoveCountChange();
    void showLevelBonus();
    void bonusStep();

    Handle<SceneObject> goals_;
};

} // namespace lorimel
