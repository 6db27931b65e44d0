#include "support/GameTest.h"

#include "engine/host/Application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lorimel {

namespace {

bool PassesInOwnProcess(const testing::TestInfo& test)
{
    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    char* const arguments[] = {program.data(), filter.data(), brief.data(), nullptr};

    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

} // namespace

void GameTest::RunFrames(int count, float frameSeconds)
{
    while (count-- > 0)
        game_->RunFrame(frameSeconds);
}

void GameTest::RunSeconds(float seconds)
{
    RunFrames(RoundToInt(seconds / kFrameSeconds));
}

bool GameTest::RunUntil(const std::function<bool()>& happened, float seconds)
{
    for (int frames = RoundToInt(seconds / kFrameSeconds); frames > 0 && !happened(); --frames)
        RunFrames();
    return happened();
}

void GameTest::SetUp()
{
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.test_to_run_count() > 1 && std::getenv("LORIMEL_TEST_CHILDREN")) {
        ASSERT_TRUE(PassesInOwnProcess(*run.current_test_info()));
        GTEST_SKIP() << "passed in a process of its own";
    }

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
    game_.reset();
    EXPECT_EQ(Faults::Count(), expectedFaults_) << Faults::LastMessage();
}

} // namespace lorimel
