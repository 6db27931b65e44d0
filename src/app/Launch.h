#pragma once

#include "app/ServerLink.h"
#include "engine/host/Engine.h"

#include <optional>

namespace lorimel {

/// One run of the whole game, in the data folder that `Application` names. The game, the driver and the tests
/// all start this way; whoever holds it makes the frames, in the first of which the game boots.
class Launch {
public:
    /// Throws, in words meant for the player, what would keep the game from starting in the data folder: a second copy,
    /// a folder that cannot be used, preferences that it must leave alone. Opens nothing, so that it is told before
    /// any window is.
    static void CheckDataFolder();

    /// Throws, in words meant for the player, when the data folder cannot be used.
    explicit Launch(const ServerChoice& server = {});

    /// Releases the subsystems, saves, and destroys the world.
    ~Launch();

    /// Empty unless the server runs inside the process.
    Checked<server::LocalServer> Server() const { return serverLink_->Server(); }

private:
    std::optional<Engine> engine_{std::in_place};
    std::optional<ServerLink> serverLink_;
};

} // namespace lorimel
