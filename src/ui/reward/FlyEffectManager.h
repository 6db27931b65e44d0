#pragma once

#include "sdk/core/Manager.h"
#include "ui/reward/FlyAnimationData.h"

namespace lorimel {

class LabelBase;

/// How a flight bends.
enum class FlyType { Arc, Random };

/// Flies copies of a small object across the screen, and rolls numbers. Positions are in the UI camera's world.
class FlyEffectManager final : public Manager<FlyEffectManager> {
public:
    using Callback = std::function<void()>;

    static constexpr float PlayNumberIncreaseDuration = 1;

    /// The copies start together and land half a second apart, the first after `duration`, each with a copy of `hitObj`
    /// if there is one. `cb` runs when the last has landed and its hit is over. Gives the seconds until all are gone.
    float FlyTransform(Vec3 sourcePos, Vec3 targetPos, const Handle<SceneObject>& flyObj,
                       const Handle<SceneObject>& hitObj, const Handle<SceneObject>& parent, Callback cb, int objCount,
                       float duration, FlyType flyType);
    float FlyTransform(Vec3 sourcePos, Vec3 targetPos, Vec2 controlPos, const Handle<SceneObject>& flyObj,
                       const Handle<SceneObject>& hitObj, const Handle<SceneObject>& parent, Callback cb, int objCount,
                       float duration);

    /// These give the seconds that the roll takes.
    float PlayNumIncreaseAnim(const Handle<LabelBase>& label, const FlyAnimationData& data, Callback callBack = {});
    float PlayNumReduceAnim(const Handle<LabelBase>& label, const FlyAnimationData& data, Callback callBack = {});

private:
    Routine DestroyClonedObject(Handle<SceneObject> copy);
};

} // namespace lorimel
