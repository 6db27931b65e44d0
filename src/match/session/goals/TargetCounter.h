#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Component.h"
#include "match/board/ItemColor.h"

namespace lorimel {

class ILevelGoal;
class LabelBase;
class Sprite;

/// Shows one target of a goal: an icon with the number still to collect, which gives way to a tick.
class TargetCounter : public Component {
public:
    void SetGoal(Handle<ILevelGoal> goal) { mode = std::move(goal); }

    /// Sparkles when the number changes.
    void ShowValue(int value);
    int Value() const { return oldValue_; }
    void Complete();
    bool IsComplete() const { return complete_; }

    /// Ignores an empty sprite.
    void SetSprite(const AssetRef<Sprite>& sprite);

    ItemColor GetColor() const { return color_; }
    void SetColor(ItemColor color);

    /// The goal that it shows.
    Handle<ILevelGoal> mode;
    /// The icon, where collected pieces fly to.
    Handle<SceneObject> nodeTarget;

private:
    void OnCreate() override;

    void PlayEffect();
    void PlayTargetCompleteAnim();

    Handle<LabelBase> counter_;
    Handle<SceneObject> targetComplete_;
    int oldValue_ = 0;
    ItemColor color_ = ItemColor::Red;
    bool complete_ = false;
};

/// A counter that takes its icon from the table of match elements.
class TargetCounterIngredient final : public TargetCounter {
public:
    void ShowElement(int elementId);
};

} // namespace lorimel
