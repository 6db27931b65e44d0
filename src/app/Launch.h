#pragma once

#include "app/ServerLink.h"
#include "engine/host/Engine.h"

#include <optional>

namespace lorimel {

/// One run of the whole game, in the data folder that `Application` names. The game, the driver and the tests
/// all start this way; whoever holds it makes the frames, in the first of which the game boots.
class Launch {
public:
    /// How long the parts of this start took, in milliseconds. Together they are the whole of it.
    struct Times {
        /// The data folder locked and its listed entries checked.
        double dataFolder = 0;
        /// The engine's systems and the game's modules registered, and the preferences opened.
        double engine = 0;
        /// The built-in server started, or another settled on.
        double server = 0;
    };

    /// Throws, in words meant for the player, what would keep the game from starting in the data folder: a second copy,
    /// a folder that cannot be used, preferences that it must leave alone. Opens nothing, so that it is told before
    /// any window is.
    static void CheckDataFolder();

    /// Begins on other threads what the boot reads and builds and that needs no window: the package read and checked,
    /// the local manifest parsed, the ciphers and the messages' descriptions loaded. A start calls it as the window
    /// opens, which takes as long again; without it, the boot does the same on the main thread.
    static void StartReading();

    /// Throws, in words meant for the player, when the data folder cannot be used.
    explicit Launch(const ServerChoice& server = {});

    /// Releases the subsystems, saves, and destroys the world.
    ~Launch();

    /// Empty unless the server runs inside the process.
    Checked<server::LocalServer> Server() const { return serverLink_->Server(); }

    const Times& StartTimes() const { return times_; }

private:
    Times times_;
    std::optional<Engine> engine_;
    std::optional<ServerLink> serverLink_;
};

} // namespace lorimel
