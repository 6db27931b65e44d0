#pragma once

#include "app/Launch.h"
#include "engine/time/ManualClock.h"

#include <memory>

namespace lorimel {

/// The whole game without a window, on a clock that moves only with its frames, in the data folder that `Application`
/// names. Tests, the solver and the benchmark run on it.
class HeadlessGame {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    /// From here on the preferences are open and the content can be read.
    explicit HeadlessGame(const ServerChoice& server);

    /// Leaves the process as it was before the game started, so that another can boot in it afresh.
    ~HeadlessGame();

    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    /// Starts the game and skips its loading screens: tables, texts and bundles are ready, the home scene is loaded, no
    /// application state is current, and nobody has logged in or been given starting goods.
    void Boot();

    /// Each frame waits for the requests that are in flight.
    void RunFrame(float seconds = kFrameSeconds);

    ManualClock& TheClock() const { return *clock_; }
    Checked<server::LocalServer> Server() const { return launch_->Server(); }

private:
    bool offline_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
    std::optional<Launch> launch_;
};

} // namespace lorimel
