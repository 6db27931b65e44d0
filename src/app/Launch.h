#pragma once

#include "app/ServerLink.h"
#include "engine/host/Engine.h"

#include <optional>

namespace lorimel {

/// One run of the whole game, in the data folder that `Application` names. The game, the driver and the tests
/// all start this way; whoever holds it makes the frames, in the first of which the game boots.
class Launch {
public:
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
