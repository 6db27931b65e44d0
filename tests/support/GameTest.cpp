/*
 * Boots a game for each test, steps it frame by frame, and at the end compares the faults counted
 * with those expected.
 */
#include "support/GameTest.h"

#include "engine/host/Application.h"

namespace lorimel {

void GameTest::RunFrames(int count, float frameSeconds)
{
    while (count-- > 0)
        game_->RunFrame(frameSeconds);
}

void GameTest::RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

// Asks before each frame and once more at the end, so a condition that came true must still hold
// when asked again with no frame between.
bool GameTest::RunUntil(const std::function<bool()>& happened, float seconds)
{
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0 && !happened(); --frames)
        RunFrames();
    return happened();
}

void GameTest::SetUp()
{
    restore.Set(Application::DataFolder, Application::SetDataFolder, dataFolder_.Path());
    game_.emplace(ServerChoice{.offline = network_ == Network::Offline});

    BeforeBoot();
    game_->Boot();
    AfterBoot();
}

void GameTest::TearDown()
{
    if (!game_)
        return;
    // The game ends before the count is read, so faults raised while it shuts down are included.
    game_.reset();
    EXPECT_EQ(Faults::Count(), expectedFaults_) << Faults::LastMessage();
}

} // namespace lorimel
