#include "match/board/scene/ShakeAnimator.h"

#include "engine/core/Random.h"
#include "engine/core/ScopeExit.h"
#include "engine/time/Time.h"

namespace lorimel {
namespace {

Vec3 InsideUnitBall()
{
    for (;;) {
        const Vec3 point{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1)
            return point;
    }
}

} // namespace

Routine ShakeAnimator::ShakeObject(Handle<SceneObject> target, float time, float shakeAmount, float decreaseFactor)
{
    // Each shake takes back only its own offset, so that two at once still leave the target where it was.
    Vec3 offset = kZero;
    const auto displace = [&](Vec3 to) {
        if (target)
            target->SetLocalPosition(target->LocalPosition() - std::exchange(offset, to) + to);
    };
    const ScopeExit putBack{[&] { displace(kZero); }};
    while (time > 0) {
        displace(InsideUnitBall() * shakeAmount);
        time -= Time::Delta() * decreaseFactor;
        co_yield NextFrame{};
    }
}

} // namespace lorimel
