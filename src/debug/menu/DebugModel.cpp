/*
 * Relays the menu's window requests to the button controller and manages the folder of test
 * tables. That folder is filled from a decrypted bundle, one JSON file for each text entry. An
 * existing folder is taken as it is, so fresh tables need a deletion first. A failed extraction
 * removes the folder again.
 */
#include "debug/menu/DebugModel.h"

#include "debug/menu/DebugButtonController.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/host/Application.h"
#include "sdk/core/TableLoader.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {
namespace {

constexpr char kConfigBundle[] = "configs.ab";

void ExtractTables(const std::filesystem::path& folder)
{
    // An empty optional becomes an exception here, which CheckTestConfigDir catches, logs and
    // turns into a false result.
    const std::optional<std::string> bundle =
        AssetUtils::RijndaelDecryptFile(FilePathTools::GetBundleLoadPath(kConfigBundle));
    if (!bundle)
        throw std::runtime_error(fmt::format("{} has not been downloaded", kConfigBundle));

    for (const BundleEntry& entry : BundleFile::Parse(*bundle).entries) {
        const std::filesystem::path file = folder / fmt::format("{}.json", AssetPath::Name(entry.path));
        if (entry.kind == kTextKind && !WriteFile(file, entry.bytes))
            throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

void DebugModel::CloseUI() const
{
    DebugButtonController::Instance().CloseUI();
}

void DebugModel::ShowTextConfigPanel() const
{
    DebugButtonController::Instance().ShowTestConfigPanel();
}

bool DebugModel::CheckTestConfigDir() const
{
    const std::filesystem::path folder = TableLoader::TestConfigFolder();
    // What stands in the folder's place and is none (a file, a FIFO, a link to nowhere) is set aside, not taken for it.
    if (const std::optional<FileFailure> failure = MakeWayFor(folder, EntryKind::Folder, Application::DataFolder())) {
        Log::Error("{} cannot be used as the test tables' folder: {}", failure->path.string(),
                   failure->error.message());
        return false;
    }
    // With an error code, is_directory answers false on a failure instead of throwing outside the
    // try block below.
    std::error_code none;
    if (std::filesystem::is_directory(folder, none))
        return true;

    ResourcesManager::Instance().Clear();
    try {
        ExtractTables(folder);
    } catch (const std::exception& error) {
        // The folder replaces every table, so the game could not start with a part of them.
        DeleteTestConfigDir();
        Log::Error("The test tables were not extracted: {}", error.what());
    }
    // The answer comes from the disk: once a failed extraction has removed the folder, the caller
    // gets false.
    return std::filesystem::is_directory(folder, none);
}

void DebugModel::DeleteTestConfigDir() const
{
    // remove_all treats a missing folder as nothing to do, so a repeated call is harmless.
    std::filesystem::remove_all(TableLoader::TestConfigFolder());
}

} // namespace lorimel
