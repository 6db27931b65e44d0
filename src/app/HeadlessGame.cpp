#include "app/HeadlessGame.h"

#include "engine/core/Background.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/RunSingletons.h"
#include "engine/http/Http.h"
#include "engine/object/Scene.h"
#include "framework/routines/RoutineManager.h"
#include "framework/states/StateLoading.h"
#include "gamedata/family/DecoAddInstances.h"
#include "gamedata/text/LocalizationManager.h"
#include "home/progress/LevelManager.h"
#include "match/board/MatchGameSystem.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/VersionManager.h"

namespace lorimel {
namespace {

constexpr int kMostFramesForVersions = 1800;

} // namespace

HeadlessGame::HeadlessGame(const ServerChoice& server) : offline_(server.offline)
{
    Clock::Replace(clock_);
    launch_.emplace(server);
    LinkPackagedBundles();
}

HeadlessGame::~HeadlessGame()
{
    // The world goes first, saving as it does; then the singletons that this run of the game made, and its time.
    launch_.reset();
    RunSingletons::ResetAll();
    // The family's services are installed once, as the modules register, and hold what this run made of them.
    DecoAddInstances::InitAubrellCommon();
    FrameLoop::Restart();
    Clock::Replace(nullptr);
}

void HeadlessGame::RunFrame(float seconds)
{
    Http::Settle();
    Background::Settle();
    clock_->Advance(seconds);
    FrameLoop::Step(seconds);
}

void HeadlessGame::Boot()
{
    // A game that counts as loading already shows no loading screen when its subsystems start.
    StateLoading& loading = StateLoading::Instance();
    Subscription skip = Scene::Loaded().Subscribe([&](auto&) { Main::Game().Fsm().SetCurrentState(&loading); });
    RunFrame();
    skip.Reset();

    // What the loading screens would have done.
    VersionManager& versions = VersionManager::Instance();
    versions.SaveInitialVersionFileToDownloadPath();
    const RoutineHandle local = RoutineManager::Instance().StartRoutine(versions.LoadLocalVersionFile([] {}));
    const RoutineHandle remote =
        offline_ ? RoutineHandle{}
                 : RoutineManager::Instance().StartRoutine(versions.LoadRemoteVersionFile([](bool) {}));
    for (int frame = 0; local.IsRunning() || remote.IsRunning(); ++frame) {
        if (frame == kMostFramesForVersions)
            throw std::runtime_error("The version files did not load");
        RunFrame();
    }
    LocalizationManager::Instance().InitConfig(false);
    loading.Exit(Main::Game());
    Main::Game().Fsm().SetCurrentState(nullptr);
    LevelManager::Instance().InitStorageAndOpenLevel();
    MatchGameSystem::Instance().PreloadAsset();
    RunFrame();
}

} // namespace lorimel
