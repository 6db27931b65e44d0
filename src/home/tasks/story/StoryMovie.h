#pragma once

#include "engine/animation/tween/Tween.h"
#include "ui/window/UIView.h"

namespace lorimel {

class RenderTexture;
class VideoClip;

/// Plays the film of a story's movie line, on a copy of that line's template. Its skip button withdraws after a while.
class StoryMovie final : public UIView {
public:
    /// Calls back at the film's end or when it is skipped, and destroys its object.
    void Play(const AssetRef<VideoClip>& clip, std::function<void()> onFinished);
    void ShowSkipButton();

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    /// Films into a picture of the screen's shape, which holds at least the film's frame at its own resolution.
    void ShapeToScreen();

    Routine Run(float seconds);
    Routine HideSkipButtonLater();
    void Finish();

    std::function<void()> onFinished_;
    AssetRef<VideoClip> clip_;
    AssetRef<RenderTexture> renderTexture_;

    /// What holds the room, which need not be drawn behind the film.
    Handle<SceneObject> factoryRoot_;

    Handle<Button> skipButton_;
    float skipOriginalY_ = 0;
    RoutineHandle hideRoutine_;
};

} // namespace lorimel
