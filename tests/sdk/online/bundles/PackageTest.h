/*
 * Lets a test run against a package it describes itself: Package writes the manifest and a small
 * asset configuration into a resources file and points the application at its folder. The
 * constructor registers the clean-up of the state this touches.
 */
#pragma once

#include "engine/assets/BundleFile.h"
#include "engine/assets/Resources.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/BundleDigests.h"
#include "sdk/online/bundles/VersionManager.h"
#include "support/ContentTest.h"

namespace lorimel {

/// A hand-made package in place of the game's.
class PackageTest : protected FreshDataFolder, public WorldTest {
protected:
    PackageTest()
    {
        restore.Keep(Application::PackagedFolder, Application::SetPackagedFolder);
        restore.Then(AssetConfigController::Forget);
        restore.Then(BundleDigests::Reset);
    }

    void Package(const VersionInfo& manifest)
    {
        const std::string text = manifest.ToText();
        // The entries refer to the manifest's text, so it is a named variable that lives until
        // Serialize has run.
        const BundleFile resources{Resources::kFileName,
                                   {{VersionManager::kPackagedManifestPath, kTextKind, text},
                                    {AssetConfigController::kAssetConfigPath, kTextKind, R"({"VersionCode": "7"})"}}};
        const std::filesystem::path folder = std::filesystem::path("package") / manifest.Version;
        dataFolder.Write(folder / Resources::kFileName, resources.Serialize());
        Application::SetPackagedFolder(dataFolder / folder);
        // Drops what was read from an earlier package, so the next use reads this one.
        AssetConfigController::Forget();
    }
};

} // namespace lorimel
