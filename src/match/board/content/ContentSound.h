#pragma once

#include "engine/object/Component.h"
#include "gamedata/family/MatchCue.h"

namespace lorimel {

/// Lets a piece's clip events play the sound of a row of the table "effectandsound".
class ContentSound final : public Component {
    LORIMEL_DESCRIBE(ContentSound, Component, Play)

public:
    void Play(int id) { MatchCue::FromRow(id).PlaySound(); }
};

/// Receives the clip events that ask for a buzz. No device answers them.
class ContentVibration final : public Component {
    LORIMEL_DESCRIBE(ContentVibration, Component, Shot)

public:
    void Shot(const std::string& name) {}
};

} // namespace lorimel
