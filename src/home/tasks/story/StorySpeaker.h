#pragma once

#include "engine/animation/tween/Tween.h"
#include "ui/window/ChildBinder.h"

namespace lorimel {

struct TableStory;

/// One side of the dialogue layer: a portrait, with its name plate and its box of text.
class StorySpeaker final : ChildBinder {
public:
    static constexpr float kAnimPortraitDuration = 0.3f;
    static constexpr float kAnimNameDuration = 0.2f;
    static constexpr float kAnimDialogDuration = 0.08f;
    static constexpr float kAnimPortraitLit = 0.1f;

    /// `side` begins the names of its objects in the bottom cover. A mirrored portrait looks to the left.
    StorySpeaker(Handle<SceneObject> bottomGroup, std::string side, bool mirrored);

    /// Everything out of sight, at once.
    void Reset();

    /// Brings all that moves to its end.
    void Settle();

    /// With `fade`, another picture is faded in rather than swapped.
    void SetLine(const TableStory& line, bool fade);
    void ShowBox(bool show) const;

    Tween AnimatePortrait(bool show);
    Tween AnimateName(bool show);
    Tween AnimateDialogText(bool show, bool hasNext);

    /// Whoever is only listening stands back, in the shade.
    void LitPortrait(bool light);

private:
    const Handle<SceneObject>& BindingRoot() const override { return bottomGroup_; }

    Tween Track(Tween tween);
    Vec3 Marker(std::string_view kind) const;
    Vec3 Facing() const { return {mirrored_ ? -1 : 1, 1, 1}; }

    Handle<SceneObject> bottomGroup_;
    std::string side_;
    bool mirrored_;

    Handle<SceneObject> figure_;
    Handle<SceneObject> portrait_;
    Handle<SceneObject> namePlate_;
    Handle<SceneObject> box_;
    Handle<SceneObject> text_;
    std::vector<Tween> tweens_;
};

} // namespace lorimel
