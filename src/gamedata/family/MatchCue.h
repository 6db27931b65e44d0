/// What is seen and heard at one kind of match event: a row of the table "effectandsound", by name.
///
///     constexpr MatchCue kEggCracks{28};
///     kEggCracks.PlaySound();
///     Show(kEggCracks.EffectName());
///
/// A cue without a row is silent and names no effect.
#pragma once

#include "gamedata/family/Sound.h"

#include <string>

namespace lorimel {

class MatchCue {
public:
    constexpr explicit MatchCue(int id) : id_{id} {}

    constexpr int Id() const { return id_; }
    bool Exists() const;

    /// The effect's template; empty for none.
    const std::string& EffectName() const;
    Sound SoundId() const;
    void PlaySound() const;

private:
    int id_;
};

} // namespace lorimel
