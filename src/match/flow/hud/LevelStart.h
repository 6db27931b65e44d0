#pragma once

#include "match/board/SceneAssistant.h"

namespace lorimel {

class Animator;
class BoosterTip;
class Canvas;
class MatchLeftController;
class MatchRightController;

/// The root of the match scene's menu canvas. It holds the bars, and starts the session once the scene is up.
class LevelStart final : public SceneAssistant<LevelStart> {
public:
    /// Rebuilds the left bar for the running session.
    void Refresh();
    /// Where something on the bars appears among the board's effects.
    Vec3 EffectPointOf(const SceneObject& element) const;
    /// Where the coins of a level's ending fly to, among the board's effects.
    Vec3 CoinPoint() const;

    Handle<Canvas> LevelMenuCanvas;
    /// The hint that a tap skips the bonus. The session shows and hides it.
    Handle<SceneObject> SkipTip;
    Handle<MatchLeftController> levelTop;
    Handle<MatchRightController> levelBottom;
    Handle<BoosterTip> boosterTip;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void BoosterSelected(int packageId);
    void BoosterCancle();

    Handle<Animator> animator_;
    bool tipShown_ = false;
};

} // namespace lorimel
