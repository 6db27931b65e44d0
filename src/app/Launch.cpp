#include "app/Launch.h"

#include "app/RegisterModules.h"
#include "engine/assets/Resources.h"
#include "engine/core/Background.h"
#include "engine/core/FolderSweep.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/host/DataFolderLock.h"
#include "engine/http/Reachability.h"
#include "engine/object/Scene.h"
#include "engine/preferences/Preferences.h"
#include "framework/routines/RoutineManager.h"
#include "gamedata/text/LocalizationManager.h"
#include "protocol/MessageTypeRegistry.h"
#include "sdk/core/crypto/Aes.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/BundleDigests.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/StalePartialFiles.h"
#include "ui/window/UISubSystem.h"

#include <chrono>

namespace lorimel {

namespace {

constexpr const char* kFirstScene = "Main";

/// The packaged documents that the first frame reads, parsed while the window opens: the loading screen, the first
/// scene, and the settings and texts that its subsystems read as they start.
constexpr AssetBundle::Named kFirstFrameDocuments[] = {
    {kTemplateKind, UISubSystem::kLoadingScreen},         {kTemplateKind, "Scenes/Main"},
    {kTextKind, AssetConfigController::kAssetConfigPath}, {kTextKind, VersionManager::kPackagedManifestPath},
    {kTextKind, LocalizationManager::kPackagedTable},
};

/// Whether the game runs online is settled as its subsystems start, so those wait for the server's first answer.
Routine LoadFirstScene()
{
    co_yield Until{Reachability::IsDecided};
    Scene::Load(kFirstScene);
}

} // namespace

void Launch::CheckDataFolder()
{
    const DataFolderLock probe(Application::DataFolder());
    Preferences::Probe(DataFolderEntries::PathOf("preferences.db"));
}

void Launch::StartReading()
{
    Resources::StartReading({std::begin(kFirstFrameDocuments), std::end(kFirstFrameDocuments)});
    VersionManager::StartReadingLocalManifest();
    // Once for the run: what it loads is kept, by whichever thread gets there first.
    static BackgroundJob<void> loading = Background::Run([] {
        Aes::Prepare();
        proto::MessageTypeRegistry::Prepare();
    });
}

Launch::Launch(const ServerChoice& server)
{
    const auto millisOf = [](auto&& part) {
        const auto start = std::chrono::steady_clock::now();
        part();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    ServerLink::Starting starting;
    times_.engine = millisOf([&] {
        engine_.emplace();
        // Its database is opened and mended while the modules register.
        starting = ServerLink::BeginStarting(server);
        RegisterModules();
        UISubSystem::PrepareLoadingScreen();
        Preferences::Open(DataFolderEntries::PathOf("preferences.db"));
    });
    times_.dataFolder = engine_->CheckMillis();
    times_.engine -= times_.dataFolder;
    times_.server = millisOf([&] { serverLink_.emplace(server, std::move(starting)); });
    SceneObject::Create("Launch")->AddComponent<RoutineHost>()->StartRoutine(LoadFirstScene());
}

Launch::~Launch()
{
    // A quit does not wait for the sweep of the download folder, which goes on at the next start, nor for the digests
    // of every bundle opened.
    StopRemovingStalePartialFiles();
    FolderSweep::Stop();
    BundleDigests::Stop();
    // The world goes first: it saves as it does.
    engine_.reset();
    Preferences::Close();
}

} // namespace lorimel
