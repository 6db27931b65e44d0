/*
 * Spawns a cue's effect through the effect manager and hangs it on its host.
 */
#include "match/pieces/effects/Burst.h"

#include "match/pieces/effects/EffectManager.h"

namespace lorimel {

Handle<SceneObject> ShowEffect(MatchCue cue, const EffectHost& host, float seconds, std::string_view suffix)
{
    const std::string& name = cue.EffectName();
    if (!host.object || name.empty())
        return {};
    const Handle<SceneObject> effect =
        EffectManager::Instance().ShowFightOnceEffect(name + std::string{suffix}, seconds);
    if (effect) {
        // The local pose is cleared once the parent is set, which puts the effect at the host's
        // origin.
        effect->SetParent(host.object, Keep::LocalPose);
        effect->ResetLocalPose();
    }
    return effect;
}

Handle<SceneObject> ShowBurst(MatchCue cue, const EffectHost& host, float seconds, std::string_view suffix)
{
    // The sound plays even when the host or the template is missing and nothing is shown.
    cue.PlaySound();
    return ShowEffect(cue, host, seconds, suffix);
}

} // namespace lorimel
