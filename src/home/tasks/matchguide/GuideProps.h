/// Small behaviours for the templates of guides.
#pragma once

#include "engine/animation/tween/Tweens.h"
#include "engine/render/Renderer.h"

namespace lorimel {

/// Keeps the pointing hand in front of everything else that a step draws.
class GuideHand final : public Component {
    LORIMEL_DESCRIBE(GuideHand, Component, hand_)

    void OnCreate() override
    {
        if (hand_)
            hand_->SetSortingLayer(SortingLayer::Top);
    }

    Handle<Renderer> hand_;
};

/// Slides a text in to the middle, a moment after its step appears.
class Guide7_0 final : public Component {
    LORIMEL_DESCRIBE(Guide7_0, Component, desText_)

    static constexpr float kDelay = 1;
    static constexpr float kSlideSeconds = 0.5f;

    void OnStart() override { Tweens::MoveX(desText_, 0, kSlideSeconds).Delayed(kDelay); }

    Handle<SceneObject> desText_;
};

} // namespace lorimel
