#pragma once

#include "app/RegisterModules.h"
#include "engine/WorldTest.h"
#include "engine/host/Application.h"
#include "gamedata/tables/LoadedTable.h"
#include "gamedata/text/LocalizationManager.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "support/TemporaryFolder.h"

namespace lorimel {

/// A base of its own, so that the folder outlives the world, which may save as it is destroyed.
struct FreshDataFolder {
    FreshDataFolder() { Application::SetDataFolder(dataFolder.Path()); }

    TemporaryFolder dataFolder;
};

/// An empty world with every class registered, a fresh data folder, and the game's real content ready to load through
/// ResourcesManager. Nothing of the game is running.
class ContentTest : protected FreshDataFolder, public WorldTest {
protected:
    ContentTest()
    {
        // What the game read from its content is kept for the run; the next test reads it again.
        restore.Then([] {
            LoadedTable::ForgetAll();
            LocalizationManager::ResetInstance();
        });
        RegisterModules();
        LinkPackagedBundles();
    }

    /// Clones the template at a run-time path.
    static Handle<SceneObject> Spawn(std::string_view path, const Handle<SceneObject>& parent = {})
    {
        const Handle<SceneObject> source = ResourcesManager::Instance().LoadResource<SceneObject>(path);
        if (!source)
            throw std::runtime_error("there is no template " + std::string(path));
        return Instantiate(source, parent);
    }
};

} // namespace lorimel
