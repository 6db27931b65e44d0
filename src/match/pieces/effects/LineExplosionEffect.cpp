/*
 * Uses the "Effector" child itself as the first ray and copies it, under the same parent, for each
 * further side. Three sides thus make two copies, and an empty list leaves the child as it was.
 */
#include "match/pieces/effects/LineExplosionEffect.h"

#include "engine/object/Scene.h"

namespace lorimel {

void LineExplosionEffect::Initialize()
{
    effector_ = Owner().Find<IEffect>("Effector");
    ParticleEffect::Initialize();
}

void LineExplosionEffect::SetSides(const std::vector<Side>& sides)
{
    if (!effector_)
        return;
    const Handle<SceneObject> first = effector_->OwnerHandle();
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Handle<SceneObject> ray = i == 0 ? first : Instantiate(first, first->Parent());
        ray->SetEuler({0, 0, ToAngle(sides[i])});
        ray->SetActive(true);
    }
}

} // namespace lorimel
