#pragma once

#include "engine/object/SceneObject.h"
#include "ui/popup/PopName.h"
#include "ui/window/IntentData.h"

#include <optional>

namespace lorimel {

/// What the rules need of the bars and panels around the board. A match scene may lack them, as it does for the
/// solver: then nothing here shows anything, and nothing is waited for.
class LevelScreen {
public:
    static bool Exists();

    static void Pop(PopName panel, const IntentData& intentData = {});
    static void ShowRetryPanel();

    static void ShowGoalPanel();
    static bool IsGoalPanelOpen();
    static void ShowAllGoalsComplete();

    static void ShowSkipTip(bool shown);
    static void HideBars();

    /// Where an object of the bars appears to be, as seen among the board's effects.
    static Vec3 EffectPointOf(const SceneObject& object);
    /// Where the bonus coins fly to.
    static Vec3 CoinPoint();
    /// Where the count of moves is shown.
    static std::optional<Vec3> MovesPoint();
};

} // namespace lorimel
