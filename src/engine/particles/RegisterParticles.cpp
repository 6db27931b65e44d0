/*
 * Hands the particle system and the trail to the class registry in one call.
 */
#include "engine/particles/RegisterParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/reflect/ClassRegistry.h"

namespace lorimel {

void RegisterParticles()
{
    RegisterClasses<ParticleSystem, TrailRenderer>();
}

} // namespace lorimel
