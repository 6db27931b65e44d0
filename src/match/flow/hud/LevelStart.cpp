#include "match/flow/hud/LevelStart.h"

namespace lorimel {

// TODO(LevelStart): all of it.
void LevelStart::OnCreate()
{
    SceneAssistant::OnCreate();
}

void LevelStart::OnStart() {}

void LevelStart::OnDestroy() {}

Vec3 LevelStart::EffectPointOf(const SceneObject& element) const
{
    return element.Position();
}

Vec3 LevelStart::CoinPoint() const
{
    return kZero;
}

} // namespace lorimel
