#pragma once

#include "framework/singleton/SceneSingleton.h"

#include <map>
#include <string>

namespace lorimel {

class Camera;
class GuideView;
class Slot;
struct int2;
struct TableMGuide;

enum class GuideType { InHome, InGame };
LORIMEL_ENUM(GuideType, InHome, InGame)

/// Runs the step-by-step guides of levels, and says what the player may touch while a step is shown.
///
/// Step N of a guide is the row of "mguide" named like "GuideInGame10_N"; the first number without a row ends it.
class GuideManager final : public SceneSingleton<GuideManager> {
    LORIMEL_DESCRIBE(GuideManager, Component, guideCamera, guideCamera2, guideCanvas_, guideElementContainer_,
                     guideUiContainer_)

public:
    using Rows = std::map<std::string, const TableMGuide*>;

    static std::string StepName(GuideType type, int level, int step);

    /// Shows nothing for a level without a guide.
    void ShowGuide(GuideType type, int level);
    void NextGuide();
    void NextGuideAfterClickSlot(const Handle<Slot>& slot) { NextGuide(); }

    /// Whether that level has a guide on its board.
    bool HasGuide(int level) { return GuideList().contains(StepName(GuideType::InGame, level, 0)); }
    const Rows& GuideList();

    /// Whether the guide of that level is running, and at that step.
    bool IsAt(int level, int step) const { return isGuiding_ && currentGuideID_ == level && guideStep_ == step; }
    bool IsGuiding() const { return isGuiding_; }
    int CurrentGuideID() const { return currentGuideID_; }
    int GuideStep() const { return guideStep_; }

    /// Empty between steps, when everything is allowed.
    const Handle<GuideView>& View() const { return guideView_; }

    /// Whether a cell, a booster, or anything else may be tapped.
    bool CanInteractive(const int2& slotPos) const;
    bool CanInteractive(int boosterId) const;
    bool CanInteractive() const { return !guideView_; }

    /// Whether the step needs that cell to stay as it is.
    bool isBeenOccupied(const int2& slotPos) const;

    bool Back();

    /// Ends the guide wherever it is, as the scene changes.
    void ClearGuideUI();

    /// Both follow the board's cameras. The first draws the veil and the hand, the second the texts over them.
    Handle<Camera> guideCamera;
    Handle<Camera> guideCamera2;

private:
    Routine Advance();
    Handle<GuideView> CreateGuideView();
    void EndGuide();
    void ClearStep();
    void RecordFinishLevel() const;
    void SetGuiding(bool guiding);

    /// Spread over the screen, until a step fits it to the board.
    Handle<SceneObject> guideCanvas_;
    Handle<SceneObject> guideElementContainer_;
    Handle<SceneObject> guideUiContainer_;

    Rows guideList_;
    const TableMGuide* guideConfig_ = nullptr;
    Handle<GuideView> guideView_;
    GuideType currType_ = GuideType::InGame;
    int currentGuideID_ = 0;
    int guideStep_ = -1;
    bool isGuiding_ = false;
    bool inGap_ = false;
};

} // namespace lorimel
