/// The usual way to show a match event: the effect of its cue, in the middle of a cell or a piece.
///
///     constexpr MatchCue kEggCracks = MatchCue::Named("Egg.Cracks");
///     ShowBurst(kEggCracks, slot, 1.5f);
#pragma once

#include "engine/object/Component.h"
#include "gamedata/family/MatchCue.h"

namespace lorimel {

/// A scene object, or the one that carries a component.
struct EffectHost {
    EffectHost(Handle<SceneObject> host) : object(std::move(host)) {}
    EffectHost(const Component* host) : object(host->OwnerHandle()) {}

    template <std::derived_from<Component> T>
    EffectHost(const Handle<T>& host) : object(host ? host->OwnerHandle() : Handle<SceneObject>{})
    {
    }

    Handle<SceneObject> object;
};

/// For an effect that its caller destroys.
inline constexpr float kUntilDestroyed = 0;

/// Shows the cue's effect for so many seconds. `suffix` picks one of a family of templates, such as one for each
/// colour. Empty when the host or the template is missing.
Handle<SceneObject> ShowEffect(MatchCue cue, const EffectHost& host, float seconds, std::string_view suffix = {});

/// The same with the cue's sound.
Handle<SceneObject> ShowBurst(MatchCue cue, const EffectHost& host, float seconds, std::string_view suffix = {});

} // namespace lorimel
