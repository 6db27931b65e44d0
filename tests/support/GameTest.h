#pragma once

#include "app/HeadlessGame.h"
#include "support/Restorer.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace lorimel {

/// The whole game, booted without a window on a fresh data folder, a manual clock and the real content.
///
/// The loading screens are skipped: tables, texts and bundles are ready, the home scene is loaded, no application state
/// is current, and nobody has logged in or been given starting goods. A test fails when an exception reaches the engine
/// unannounced.
///
/// Each test boots a game of its own, and the game's tear-down ends what its run made (`HeadlessGame`), so that tests
/// of the whole game can follow one another in one process, in any order.
class GameTest : public testing::Test {
protected:
    enum class Network { Offline, OwnServer };

    static constexpr float kFrameSeconds = HeadlessGame::kFrameSeconds;

    explicit GameTest(Network network = Network::Offline) : network_(network) {}

    /// In place of SetUp. Before the boot, the preferences are open and the content can be read.
    virtual void BeforeBoot() {}
    virtual void AfterBoot() {}

    /// The clock moves with the frames, and each frame waits for the requests that are in flight.
    void RunFrames(int count = 1, float frameSeconds = kFrameSeconds);
    void RunSeconds(float seconds);

    /// False when it has not happened within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& happened, float seconds = 30);

    void ExpectFaults(int count) { expectedFaults_ += count; }

    ManualClock& TheClock() const { return game_->TheClock(); }
    const std::filesystem::path& DataFolder() const { return dataFolder_.Path(); }
    server::LocalServer& Server() const { return *game_->Server(); }

private:
    void SetUp() final;
    void TearDown() final;

    Network network_;
    int expectedFaults_ = Faults::Count();
    TemporaryFolder dataFolder_;
    std::optional<HeadlessGame> game_;

protected:
    /// Undoes as the fixture goes, after the game is gone (support/Restorer.h).
    Restorer restore;
};

} // namespace lorimel
