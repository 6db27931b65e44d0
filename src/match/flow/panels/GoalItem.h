#pragma once

#include "engine/object/Asset.h"
#include "ui/window/UIView.h"

namespace lorimel {

class LevelDesign;

/// One target of a goal on a panel: its icon, and a number.
class GoalItem final : public UIView {
public:
    /// Each of these fills a row. The first shows what the level asks for, the second what the running one still lacks.
    static void PlaceGoalsOf(const LevelDesign& design, const Handle<SceneObject>& row);
    static void PlaceRemainingGoals(const Handle<SceneObject>& row);

    void SetData(const AssetRef<Sprite>& icon, int count);
};

} // namespace lorimel
