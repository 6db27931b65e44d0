/*
 * Forwards play and stop requests to particle systems and skips empty handles. The span overloads
 * go through the single ones, so a gap in a list does not keep the later systems from being
 * reached.
 */
#pragma once

#include "engine/particles/ParticleSystem.h"

#include <span>

namespace lorimel {

/// Starts and stops effects that may be missing.
class ParticleSystemUtils {
public:
    static void Play(const Handle<ParticleSystem>& system, bool withChildren)
    {
        if (system)
            system->Play(withChildren);
    }

    static void Stop(const Handle<ParticleSystem>& system, bool withChildren)
    {
        if (system)
            system->Stop(withChildren);
    }

    // An empty span is a valid argument and does nothing.
    static void Play(std::span<const Handle<ParticleSystem>> systems, bool withChildren)
    {
        for (const Handle<ParticleSystem>& system : systems)
            Play(system, withChildren);
    }

    static void Stop(std::span<const Handle<ParticleSystem>> systems, bool withChildren)
    {
        for (const Handle<ParticleSystem>& system : systems)
            Stop(system, withChildren);
    }
};

} // namespace lorimel
