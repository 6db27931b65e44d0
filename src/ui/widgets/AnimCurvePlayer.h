#pragma once

#include "engine/animation/Curve.h"
#include "engine/object/Component.h"

namespace lorimel {

/// While `isPlay` is set, by a clip or by code, moves its object from where it started to a target. It clears the flag
/// when it arrives.
class AnimCurvePlayer final : public Component {
    LORIMEL_DESCRIBE(AnimCurvePlayer, Component, timeCurve, targetTransform, isPlay)

public:
    /// The part of the way that is covered after so many seconds.
    Curve timeCurve;
    Handle<SceneObject> targetTransform;
    bool isPlay = false;
    bool isPlaying = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec3 start_{};
    float timer_ = 0;
};

} // namespace lorimel
