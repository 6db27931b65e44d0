#include "engine/host/Engine.h"

#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/host/RegisterEngine.h"
#include "engine/object/Scene.h"
#include "engine/ui/events/EventSystem.h"

namespace lorimel {

namespace {

void MendBeneath(std::stop_token stop, const std::filesystem::path& folder, Background::Counting)
{
    try {
        DataFolderEntries::MendBeneath(folder, std::move(stop));
    } catch (const std::exception& error) {
        Log::Error("The data folder {} could not be gone through: {}", folder.string(), error.what());
    }
}

} // namespace

Engine::Engine() : lock_(Application::DataFolder())
{
    // Before anything opens them: what is not of its kind is set aside, and made again by the code that writes it.
    DataFolderEntries::MendListed(Application::DataFolder());
    checkMillis_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began_).count();
    // Counted from here, so that a clock of its own that steps the first frame waits for the walk: otherwise what the
    // walk sets aside, and when, would depend on how busy the machine is.
    beneath_ = std::jthread{MendBeneath, Application::DataFolder(), Background::Counting{}};
    RegisterEngine();
    EventSystem::StopSwallowingTaps();
}

Engine::~Engine()
{
    Guard([] { Application::Quitting().Raise(); });
    Scene::DestroyEverything();
}

} // namespace lorimel
