#pragma once

#include "engine/core/Checked.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/time/ManualClock.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

namespace lorimel {
class Texture;
}

namespace lorimel::server {
class LocalServer;
}

namespace lorimel::drive {

/// Ends the run at the current line.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The player's hand and the passing of time, for commands to work with. Making one puts the game on a virtual clock.
class Driver {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;
    /// How long a command waits for the screen to catch up with it, so that scripts need not time every transition.
    static constexpr float kPatienceSeconds = 10;

    Driver(std::int64_t utcMillis, std::uint64_t seed, std::filesystem::path shotFolder);

    /// Runs frames, and checks for faults after each.
    void Step(int frames = 1);
    void Wait(float seconds);

    /// Steps until `objection` gives an empty text; after `seconds` it fails with the last one.
    void Insist(const std::function<std::string()>& objection, float seconds = kPatienceSeconds);

    /// In screen pixels.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);

    /// Saves the screen as NAME.png and prints the path. A greyscale picture shows whether what colour tells apart is
    /// also told apart by shape and shade.
    void Shot(const std::string& name, bool greyscale = false) const;
    /// Saves a picture in the same way.
    void SavePicture(const std::string& name, const Texture& picture) const;

    ManualClock& GetClock() { return *clock_; }
    /// The driver's own chance, which leaves the game's alone.
    Rng& Chance() { return chance_; }

    /// For looking at a template outside the game, whose components may miss their services: exceptions that reach the
    /// engine are only logged from now on.
    void TolerateFaults() { toleratesFaults_ = true; }
    /// Throws a Failure when an exception reached the engine since the last call.
    void CheckFaults();

    /// Makes the script go on in a new process after this line.
    void RequestRestart() { restartRequested_ = true; }
    bool IsRestartRequested() const { return restartRequested_; }

    /// What makes a frame. By default it advances the world and draws nothing.
    std::function<void()> runFrame;

    /// Empty unless the server runs inside the process.
    Checked<server::LocalServer> server;

private:
    std::shared_ptr<ManualClock> clock_;
    Rng chance_;
    std::filesystem::path shotFolder_;
    int knownFaults_;
    bool toleratesFaults_ = false;
    bool restartRequested_ = false;
};

} // namespace lorimel::drive
