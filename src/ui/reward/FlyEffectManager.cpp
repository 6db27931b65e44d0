/*
 * Flies clones of an object to a target and rolls numbers on labels. Each clone gets a
 * FlyTransformEffect that moves it and reports its arrival, which starts the clone's removal, the
 * sound and the optional hit effect. The calls return at once with a duration in seconds, while
 * the callbacks run later from the flights and tweens.
 */
#include "ui/reward/FlyEffectManager.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/core/Random.h"
#include "engine/ui/graphics/LabelBase.h"
#include "gamedata/family/Sound.h"
#include "ui/reward/FlyTransformEffect.h"
#include "ui/widgets/UIUtils.h"

namespace lorimel {

namespace {

constexpr float kSecondsApart = 0.5f;
constexpr float kLingerSeconds = 0.5f;
constexpr float kHitSeconds = 1;

Vec2 ControlPoint(Vec2 source, Vec2 target, FlyType flyType)
{
    const Vec2 way = target - source;
    if (flyType == FlyType::Random) {
        // The control point lies up to 1.5 to either side of the source, and 20 to 90 percent of
        // the way to the target's height.
        const float aside = Random::Range(-1.5f, 1.5f);
        const float along = Random::Range(0.2f, 0.9f);
        return source + Vec2{aside, way.y * along};
    }
    if (flyType != FlyType::Arc)
        return Vec2{0};

    const Vec2 middle = source + way / 2.0f;
    const Vec2 away = middle - Vec2{way.y, -way.x};
    // The control point lies one unit from the middle, however long the way is. A zero vector
    // cannot be normalized, so in that case the middle itself is used.
    return away == Vec2{0} ? middle : middle + glm::normalize(away);
}

void ShowHit(const Handle<SceneObject>& hitObj, const Handle<SceneObject>& parent, Vec3 position,
             std::function<void()> then)
{
    const Handle<SceneObject> hit = Instantiate(hitObj, parent);
    hit->SetPosition(position);
    // The scale tween also serves as the timer for the hit: the clone is removed when it ends, and
    // only then does the callback run.
    Tweens::Scale(hit, 1, kHitSeconds).OnComplete([hit, then = std::move(then)] {
        Destroy(hit);
        if (then)
            then();
    });
}

float Roll(const Handle<LabelBase>& label, int from, int to, std::function<void()> callBack)
{
    const auto show = [label](int value) { label->SetText(UIUtils::FormatNumber(value)); };
    Tweens::Value(from, to, FlyEffectManager::PlayNumberIncreaseDuration, show)
        .BoundTo(label)
        .OnComplete(std::move(callBack));
    return FlyEffectManager::PlayNumberIncreaseDuration;
}

} // namespace

float FlyEffectManager::FlyTransform(Vec3 sourcePos, Vec3 targetPos, const Handle<SceneObject>& flyObj,
                                     const Handle<SceneObject>& hitObj, const Handle<SceneObject>& parent, Callback cb,
                                     int objCount, float duration, FlyType flyType)
{
    return FlyTransform(sourcePos, targetPos, ControlPoint(sourcePos, targetPos, flyType), flyObj, hitObj, parent,
                        std::move(cb), objCount, duration);
}

float FlyEffectManager::FlyTransform(Vec3 sourcePos, Vec3 targetPos, Vec2 controlPos, const Handle<SceneObject>& flyObj,
                                     const Handle<SceneObject>& hitObj, const Handle<SceneObject>& parent, Callback cb,
                                     int objCount, float duration)
{
    PlaySound("coin_fly");
    // Only the last copy carries the callback, so with an objCount of 0 nothing flies and the
    // callback does not run.
    for (int index = 0; index < objCount; ++index) {
        const Handle<SceneObject> copy = Instantiate(flyObj, parent);
        copy->SetActive(true);
        // Everything is captured by value, because the arrival comes after this call has returned.
        const auto arrive = [=, this, last = index == objCount - 1 ? cb : nullptr] {
            StartRoutine(DestroyClonedObject(copy));
            if (index == 0)
                PlaySound("add_coins");
            if (hitObj)
                ShowHit(hitObj, parent, targetPos, last);
            else if (last)
                last();
        };
        // Copies leave together but take longer one by one. With a duration of 1 and three copies
        // they land after 1, 1.5 and 2 seconds, and the returned 2.5 adds the half second that the
        // last copy lingers.
        const float seconds = duration + kSecondsApart * static_cast<float>(index);
        copy->AddComponent<FlyTransformEffect>()->InitData(sourcePos, controlPos, targetPos, seconds, 0, arrive);
    }
    return duration + kSecondsApart * static_cast<float>(objCount);
}

float FlyEffectManager::PlayNumIncreaseAnim(const Handle<LabelBase>& label, const FlyAnimationData& data,
                                            Callback callBack)
{
    return Roll(label, data.currentCount, data.currentCount + data.deltaCount, std::move(callBack));
}

// The delta is given as a positive amount to take away: a count of 120 with a delta of 30 rolls
// from 120 down to 90.
float FlyEffectManager::PlayNumReduceAnim(const Handle<LabelBase>& label, const FlyAnimationData& data,
                                          Callback callBack)
{
    return Roll(label, data.currentCount, data.currentCount - data.deltaCount, std::move(callBack));
}

Routine FlyEffectManager::DestroyClonedObject(Handle<SceneObject> copy)
{
    co_yield Seconds{kLingerSeconds};
    Destroy(copy);
}

} // namespace lorimel
