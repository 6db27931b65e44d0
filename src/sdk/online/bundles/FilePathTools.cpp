/*
 * Builds the paths and URLs under which bundles are stored, packaged and fetched, and does the
 * small file work around them. The folder getters put the target's name on a root from the
 * application, the data folder or the configuration. A bundle's name passes through the safety
 * check before it is joined to the download folder, so callers get a path inside that folder or an
 * exception. Copying creates the folders on the way first.
 */
#include "sdk/online/bundles/FilePathTools.h"

#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/online/bundles/AssetConfigController.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <stdexcept>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileScheme = "file:///";

} // namespace

std::string FilePathTools::PersistentFolderPathPlatform()
{
    return DataFolderEntries::PathOf(fmt::format("DownLoad/{}", kTargetName));
}

std::filesystem::path FilePathTools::RemovedFolderPath()
{
    return DataFolderEntries::PathOf("DownLoad/removed");
}

std::string FilePathTools::PersistentFolderPathPlatformForWebLoad()
{
    return kFileScheme + PersistentFolderPathPlatform();
}

std::string FilePathTools::PackagedAssetsPathPlatform()
{
    return Application::PackagedFolder() / kTargetName;
}

std::string FilePathTools::PackagedAssetsPathPlatformForWebLoad()
{
    return PackagedAssetsPathPlatform();
}

std::string FilePathTools::AssetBundleOutPath()
{
    return Application::PackagedFolder() / "AssetBundleOut" / kTargetName;
}

std::string FilePathTools::AssetBundleOutPathForWebLoad()
{
    return kFileScheme + AssetBundleOutPath();
}

std::string FilePathTools::AssetBundleLoadPath()
{
    return AssetConfigController::Instance().UseAssetBundle ? PersistentFolderPathPlatformForWebLoad()
                                                            : Application::PackagedFolder().string();
}

std::string FilePathTools::AssetBundleDownloadPath()
{
    return ConfigurationController::Instance().ResServerURL() + kTargetName;
}

bool FilePathTools::IsSafeBundleName(std::string_view name)
{
    // Backslashes are turned into slashes first, so a step upwards written with them is judged
    // like any other.
    return StaysInsideFolder(NormalizePath(name));
}

bool FilePathTools::CanBeStored(std::string_view name)
{
    // The partial download's name is the longest that the bundle needs.
    constexpr std::size_t kPartialSuffix = std::string_view{".temp"}.size();
    const std::string normalized = NormalizePath(name);
    // PATH_MAX counts the terminating null, so a length equal to it is already too long; the 1 is
    // the slash that joins folder and name.
    if (PersistentFolderPathPlatform().size() + 1 + normalized.size() + kPartialSuffix >= PATH_MAX)
        return false;
    // The suffix is counted for folders too, though only the last step gets it. Where NAME_MAX is
    // 255, a step may have up to 250 bytes.
    return std::ranges::all_of(Split(normalized, '/'),
                               [](const std::string& step) { return step.size() + kPartialSuffix <= NAME_MAX; });
}

std::string FilePathTools::GetBundleLoadPath(std::string_view relativePath)
{
    if (!IsSafeBundleName(relativePath))
        throw std::invalid_argument("\"" + std::string(relativePath) + "\" is not a bundle's name");
    return PersistentFolderPathPlatform().append("/").append(relativePath);
}

bool FilePathTools::IsFileExists(std::string_view path)
{
    std::error_code ignored;
    // The name is checked first because `GetBundleLoadPath` throws for an unsafe one; here that is
    // simply false, as is a file that cannot be queried.
    return IsSafeBundleName(path) && fs::is_regular_file(GetBundleLoadPath(path), ignored);
}

std::vector<fs::path> FilePathTools::GetFiles(const fs::path& path)
{
    std::vector<fs::path> files;
    std::vector<fs::path> own;
    for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
        // Linked folders are not entered, so a link back to a parent cannot make the recursion
        // endless. A link to a regular file still counts as a file.
        if (entry.is_directory() && !entry.is_symlink())
            std::ranges::move(GetFiles(entry.path()), std::back_inserter(files));
        else if (entry.is_regular_file() && entry.path().extension() != ".meta")
            own.push_back(entry.path());
    }
    std::ranges::move(own, std::back_inserter(files));
    return files;
}

void FilePathTools::CreateFolder(const fs::path& path)
{
    fs::create_directories(path);
}

void FilePathTools::CreateFolderByFilePath(const fs::path& path)
{
    if (path.has_parent_path())
        CreateFolder(path.parent_path());
}

void FilePathTools::CreateDirectory(const fs::path& filePath)
{
    CreateFolderByFilePath(filePath);
}

void FilePathTools::CopyFile(const fs::path& fromFilePath, const fs::path& toFilePath)
{
    // Creates only the folders above the target, not one at its own path, which the copy needs for
    // the file.
    CreateDirectory(toFilePath);
    CopyForOwner(fromFilePath, toFilePath);
}

std::string FilePathTools::NormalizePath(std::string_view path)
{
    std::string normalized(path);
    std::ranges::replace(normalized, '\\', '/');
    return normalized;
}

std::string FilePathTools::GetAssetEditorPath(std::string_view path)
{
    return std::string("Assets/Export/").append(path);
}

std::string FilePathTools::GetRelativePath(std::string_view fullPath)
{
    // With the package in /data/pkg, "/data/pkg/ui/a.png" becomes "Assets/ui/a.png".
    return ReplaceFirst(NormalizePath(fullPath), Application::PackagedFolder().string(), "Assets");
}

std::string FilePathTools::ReplaceFirst(std::string str, std::string_view oldValue, std::string_view newValue)
{
    const std::size_t at = str.find(oldValue);
    // An empty `oldValue` is found at 0, so `newValue` is then put in front instead of throwing.
    if (at == std::string::npos)
        throw std::invalid_argument("\"" + str + "\" does not hold \"" + std::string(oldValue) + "\"");
    return str.replace(at, oldValue.size(), newValue);
}

} // namespace lorimel
