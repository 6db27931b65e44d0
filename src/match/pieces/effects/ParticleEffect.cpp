/*
 * Starts the particle systems in the object's tree and works out when the last of them ends.
 */
#include "match/pieces/effects/ParticleEffect.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/time/Time.h"

namespace lorimel {

bool ParticleEffect::IsComplete() const
{
    return Time::Now() >= deathTime_;
}

void ParticleEffect::Launch()
{
    const std::uint32_t seed = Random::Shared().Next();
    float duration = 0;
    for (const Handle<ParticleSystem>& system :
         Owner().GetComponentsInChildren<ParticleSystem>(Search::IncludeInactive)) {
        // A system that already plays keeps its own seed, but still counts for the duration.
        if (!system->IsPlaying()) {
            system->SetSeed(seed);
            system->Play(false);
        }
        // A system that runs 2 s with particles that live up to 1.5 s holds the effect for 3.5 s.
        duration = std::max(duration, system->Duration() + system->LongestLife());
    }
    deathTime_ = Time::Now() + duration;
}

} // namespace lorimel
