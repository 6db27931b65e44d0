/*
 * Gives a test one temporary folder in which a device name selects its own data folder and
 * preferences file. Start sets that folder, opens the preferences and then initialises storage
 * with the four records, while Quit destroys the scene objects before it closes the preferences.
 * The static accessors dereference what the storage singleton returns, so they belong between
 * Start and Quit.
 */
#pragma once

#include "engine/WorldTest.h"
#include "engine/host/Application.h"
#include "engine/preferences/Preferences.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "support/TemporaryFolder.h"

namespace lorimel {

/// The game's four root records in a data folder of their own.
class SaveFixture : public WorldTest {
protected:
    void SetUp() override { Start("phone"); }
    void TearDown() override { Quit(); }

    /// Each name is a device, with its own preferences.
    void Start(const std::string& device)
    {
        Application::SetDataFolder(folder / device);
        Preferences::Open(folder / device / "preferences.db");
        Storage().Init<StorageCommon, StorageMain, StorageDeco, StorageCatData>();
    }

    static void Quit()
    {
        Scene::DestroyEverything();
        Preferences::Close();
    }

    void Restart()
    {
        // The device's name is read back from the last part of the data folder's path: after
        // Start("phone") this reopens phone/preferences.db.
        Quit();
        Start(Application::DataFolder().filename());
    }

    static StorageManager& Storage() { return StorageManager::Instance(); }
    static StorageCommon& Common() { return *Storage().GetStorage<StorageCommon>(); }
    static StorageMain& MainRecord() { return *Storage().GetStorage<StorageMain>(); }
    static StorageAubrellCommonProtect& Goods() { return Storage().GetStorage<StorageDeco>()->aubrellCommonProtect; }

    /// Local, ACK, SYN.
    using Counters = std::array<std::uint64_t, 3>;
    static Counters Versions()
    {
        return {Storage().LocalVersion(), Storage().RemoteVersionACK(), Storage().RemoteVersionSYN()};
    }

    TemporaryFolder folder;
};

} // namespace lorimel
