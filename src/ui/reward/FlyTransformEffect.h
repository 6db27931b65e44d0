#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// Flies its object along a curve in the world's x and y, and calls back in the frame after it arrived.
class FlyTransformEffect final : public Component {
public:
    void InitData(Vec2 srcPos, Vec2 controlPos, Vec2 destPos, float totalTime, float delay,
                  std::function<void()> callback);

    /// `t` is clamped.
    static Vec2 Bezier(float t, Vec2 a, Vec2 b, Vec2 c) { return Lerp(Lerp(a, b, t), Lerp(b, c, t), t); }

    /// Tweens an object along a curve with a random bend.
    static void DoBezier(const Handle<SceneObject>& object, Vec3 srcPos, Vec3 destPos, float time,
                         std::function<void()> action);

    /// Such a curve in `pointCount` steps, both ends included, less any point at the origin or equal to the last.
    static std::vector<Vec3> GenerateBezierPoints(Vec3 start, Vec3 end, int pointCount);
    static Vec3 GenerateTurningPoint(Vec3 firstPoint, Vec3 secondPoint);

private:
    void OnUpdate() override;
    void MoveTo(Vec2 point) const { Owner().SetPosition({point, Owner().Position().z}); }

    Vec2 srcPos_{};
    Vec2 controlPos_{};
    Vec2 destPos_{};
    float timeTotal_ = 0;
    float timeDelay_ = 0;
    float tick_ = 0;
    std::function<void()> callBack_;
};

} // namespace lorimel
