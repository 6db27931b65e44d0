#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

/// Where bundles lie: in the package, in the download folder and on the resource server.
class FilePathTools {
public:
    static constexpr const char* kTargetName = "android";

    /// The download folder, which holds the bundles in use and the local manifest.
    static std::string PersistentFolderPathPlatform();
    static std::string PersistentFolderPathPlatformForWebLoad();
    /// Where what is cleared from the download folder waits to be removed, in the background.
    static std::filesystem::path RemovedFolderPath();
    /// The bundles that ship with the game. They are plain files here, so both forms are the same path.
    static std::string PackagedAssetsPathPlatform();
    static std::string PackagedAssetsPathPlatformForWebLoad();
    static std::string AssetBundleOutPath();
    static std::string AssetBundleOutPathForWebLoad();

    static std::string AssetBundleLoadPath();
    /// The root on the resource server; never a local path.
    static std::string AssetBundleDownloadPath();

    /// Whether a name from a manifest stays inside the folder that it is joined to.
    static bool IsSafeBundleName(std::string_view name);
    /// Whether the file system can hold a bundle of that name in the download folder, beside its partial download:
    /// no step of it too long, nor the whole.
    static bool CanBeStored(std::string_view name);
    /// Throws std::invalid_argument for a name that is not safe.
    static std::string GetBundleLoadPath(std::string_view relativePath);
    /// Whether the download folder holds that bundle.
    static bool IsFileExists(std::string_view path);

    /// Every file under a folder, those of its subfolders first, without ".meta" files.
    static std::vector<std::filesystem::path> GetFiles(const std::filesystem::path& path);
    static void CreateFolder(const std::filesystem::path& path);
    static void CreateFolderByFilePath(const std::filesystem::path& path);
    /// The same, but an empty path is allowed.
    static void CreateDirectory(const std::filesystem::path& filePath);
    static void CopyFile(const std::filesystem::path& fromFilePath, const std::filesystem::path& toFilePath);

    static std::string NormalizePath(std::string_view path);
    static std::string GetAssetEditorPath(std::string_view path);
    /// Throws unless the path holds the application's own folder.
    static std::string GetRelativePath(std::string_view fullPath);
    /// Throws unless `oldValue` occurs.
    static std::string ReplaceFirst(std::string str, std::string_view oldValue, std::string_view newValue);
};

} // namespace lorimel
