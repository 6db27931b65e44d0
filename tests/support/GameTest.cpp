#include "support/GameTest.h"

#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/object/Scene.h"
#include "framework/routines/RoutineManager.h"
#include "framework/states/StateLoading.h"
#include "gamedata/text/LocalizationManager.h"
#include "home/progress/LevelManager.h"
#include "match/board/MatchGameSystem.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/VersionManager.h"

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
    while (count-- > 0) {
        Http::Settle();
        clock_->Advance(frameSeconds);
        FrameLoop::Step(frameSeconds);
    }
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
    if (run.test_to_run_count() > 1) {
        ASSERT_TRUE(PassesInOwnProcess(*run.current_test_info()));
        GTEST_SKIP() << "passed in a process of its own";
    }

    Clock::Replace(clock_);
    Application::SetDataFolder(dataFolder_.Path());
    launch_.emplace(ServerChoice{.offline = network_ == Network::Offline});
    LinkPackagedBundles();

    BeforeBoot();
    Boot();
    AfterBoot();
}

void GameTest::TearDown()
{
    if (!launch_)
        return;
    launch_.reset();
    EXPECT_EQ(Faults::Count(), expectedFaults_) << Faults::LastMessage();
}

void GameTest::Boot()
{
    // A game that counts as loading already shows no loading screen when its subsystems start.
    StateLoading& loading = StateLoading::Instance();
    Subscription skip = Scene::Loaded().Subscribe([&](auto&) { Main::Game().Fsm().SetCurrentState(&loading); });
    RunFrames();
    skip.Reset();

    // What the loading screens would have done.
    VersionManager& versions = VersionManager::Instance();
    versions.SaveInitialVersionFileToDownloadPath();
    const RoutineHandle local = RoutineManager::Instance().StartRoutine(versions.LoadLocalVersionFile([] {}));
    const RoutineHandle remote =
        network_ == Network::Offline
            ? RoutineHandle{}
            : RoutineManager::Instance().StartRoutine(versions.LoadRemoteVersionFile([](bool) {}));
    ASSERT_TRUE(RunUntil([&] { return !local.IsRunning() && !remote.IsRunning(); }));
    LocalizationManager::Instance().InitConfig(false);
    loading.Exit(Main::Game());
    Main::Game().Fsm().SetCurrentState(nullptr);
    LevelManager::Instance().InitStorageAndOpenLevel();
    MatchGameSystem::Instance().PreloadAsset();
    RunFrames();
}

} // namespace lorimel
