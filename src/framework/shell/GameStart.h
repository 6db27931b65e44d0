#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// A way into the game for content to call by name: straight into level 1 for a new player, else into the room.
class GameStart final : public Component {
    LORIMEL_DESCRIBE(GameStart, Component, preparedStart)

public:
    void preparedStart();
};

} // namespace lorimel
