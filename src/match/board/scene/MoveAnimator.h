#pragma once

#include "engine/animation/Curve.h"
#include "match/board/SceneAssistant.h"

namespace lorimel {

/// The timing of flights across the board.
class MoveAnimator final : public SceneAssistant<MoveAnimator> {
    LORIMEL_DESCRIBE(MoveAnimator, Component, CombineCurve, firstMinTime_, firstMaxTime_, secondUpTime_,
                     secondCenterTime_, secondDownTime_)

public:
    static void MoveObject(const Handle<SceneObject>& object, Vec3 to, float seconds);

    /// Starts a flight along a curve, and gives its seconds, which grow with the distance across.
    float PlayCollectionEffect(const Handle<SceneObject>& object, Vec3 start, Vec3 end) const;
    /// The same with a dip first, and timed by the distance upward.
    float PlayCollectionEffect1(const Handle<SceneObject>& object, Vec3 start, Vec3 end) const;

    /// Eases the pieces that gather into a power-up.
    Curve CombineCurve;

private:
    /// What a flight adds to its base time, in multiples of that.
    float Stretch(float distance) const;

    float firstMinTime_ = 0.14f;
    float firstMaxTime_ = 0.18f;
    /// For each unit of a short, middling and long flight.
    float secondUpTime_ = 0.85f;
    float secondCenterTime_ = 0.65f;
    float secondDownTime_ = 0.45f;
};

} // namespace lorimel
