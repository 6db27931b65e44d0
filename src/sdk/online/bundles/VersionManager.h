#pragma once

#include "engine/core/SetAside.h"
#include "sdk/core/Manager.h"
#include "sdk/online/bundles/VersionInfo.h"

#include <filesystem>

namespace lorimel {

enum class AppUpdateResult;

/// Keeps the manifests: the packaged one, the local one that describes the download folder, and the server's. Their
/// difference is what must be downloaded. It also asks, once a day, whether the game itself is too old.
class VersionManager final : public Manager<VersionManager> {
public:
    static constexpr const char* kPackagedManifestPath = "versionfile/Version";
    static constexpr const char* kVersionFileName = "Version.txt";

    static std::string RemoteVersionFileName();
    static std::string RemoteVersionFileName(std::string_view versionCode);
    /// 0 when the setting is not a number.
    static int GetVersionCode();

    Checked<const VersionInfo> GetLocalVersion() const { return localVersionFile_ ? &*localVersionFile_ : nullptr; }
    /// Whether the local manifest has been read from the download folder in this run: until then the packaged one
    /// stands in for it.
    bool IsLocalVersionRead() const { return localVersionRead_; }
    Checked<const VersionInfo> GetRemoteVersion() const { return remoteVersionFile_ ? &*remoteVersionFile_ : nullptr; }
    /// Throws until a remote manifest is loaded.
    const std::string& GetResRootVersion() const { return GetRemoteVersion()->Version; }
    std::string GetResDesplayVersion() const;

    /// Loads the local manifest and then the remote one, unless that was done within the last day.
    void LoadVersionFile(std::function<void(bool)> onComplete);
    Routine LoadLocalVersionFile(std::function<void()> onComplete);
    /// A manifest that cannot be fetched or read gives false, and the packaged one stands in for it.
    Routine LoadRemoteVersionFile(std::function<void(bool)> onComplete);

    /// The bundles to download, with their digests: all that differ in a group that is updated whole, otherwise the
    /// named one if it differs.
    OrderedMap<std::string, std::string> GetUpdateFilesDict(const std::string& groupName,
                                                            const std::string& assetbundleName = {}) const;
    std::vector<std::string> GetUpdateFiles(const std::string& groupName,
                                            const std::string& assetbundleName = {}) const;

    std::vector<std::string> GetFilesInGroup(const std::string& groupName);
    Checked<const VersionItemInfo> GetGroupVersion(const std::string& groupName) const;
    /// An empty entry for a bundle that the local manifest lacks. Valid until that manifest changes.
    const AssetBundleInfo& GetAssetBundleInfo(const std::string& assetBundleName) const;

    /// Record finished downloads in the local manifest, and save it.
    void RefreshRemoteToLocal(const std::vector<std::string>& files);
    /// The same for one bundle, written at once: where the manifest cannot be written, its entry is put back as the
    /// file on the disk has it, and the failure given, so that the caller takes the download back out of the folder
    /// rather than leave a bundle that the manifest does not list.
    std::optional<FileFailure> RefreshRemoteToLocal(const std::string& groupName, const std::string& assetbundleName);

    /// Whether the bundle belongs to a group that is brought up to date whole, at the start; those are needed to start.
    bool IsUpdatedWithItsGroup(const std::string& assetBundleName) const;
    /// After a downloaded bundle was found damaged and replaced by the packaged copy, or removed where the game ships
    /// none: the local manifest says so, and the next check fetches the server's version if that is another.
    void RecordPackagedCopy(const std::string& assetBundleName);
    /// Removes the downloads that the local manifest lists and that neither the server's manifest of this run nor the
    /// package lists any more, with their entries, to make room in the download folder. Gives the bytes that they
    /// held. Nothing is removed unless the server's manifest was fetched in this run: its stand-in lists only what the
    /// game ships.
    std::int64_t ForgetDownloadsThatNoManifestLists();

    void SaveVersionFile() const;
    /// Writes what the downloads of the last moments changed, if it has not been written yet.
    void FinishSavingVersionFile();
    /// Why the last writing of the local manifest failed; nothing once it was written. Its old copy stays whole, so
    /// the worst that follows is a download made again, but the player who waits for an update is told why.
    const std::optional<FileFailure>& VersionFileFailure() const { return versionFileFailure_; }
    void SaveInitialVersionFileToDownloadPath() const;
    static std::optional<FileFailure> CreateFile(const std::filesystem::path& path, const std::string& filename,
                                                 const std::string& info);
    /// Nothing when the file is missing or invalid.
    static std::optional<VersionInfo> LoadVersionFileInDownloadPath();
    /// Reads the local manifest's JSON on another thread, for its first reading to take up if the file still holds the
    /// same: a start calls it as the window opens.
    static void StartReadingLocalManifest();
    /// Whether the download folder was filled from another package than this one, or not at all.
    static bool IsNeedCopyFilesToDownloadPath();

    /// Raises CheckUpdateEvent as it goes. The callback gets the result of the check before this one, at once.
    void CheckAppVersion(const std::function<void(AppUpdateResult)>& callback = {});
    bool IsAppInReview() const { return false; }
    int GetIOSVersionCodeOnline() const { return -1; }

    /// Uses the packaged manifest in place of the server's until the network is back.
    void StartOfflineMode();
    bool OfflineMode() const { return offlineMode_; }

    /// Pins both manifests to the packaged one for a day.
    void StartProtect();
    void StartProtectAndMergeDownloadedVersions(const VersionInfo& downloadedVersionFile);
    void EndProtect();
    bool ProtectMode() const { return protectMode_; }

    void InitImmediately() override;

private:
    Routine ShouldQuiteOffline();
    void OnUpdate() override;
    void OnDestroy() override;
    /// The local manifest is written whole, so a start that downloads thousands of bundles writes it no more than
    /// once in `kSaveSpacingSeconds`, not once for each. What a crash loses of it is only fetched again.
    void SaveVersionFileSoon();

    std::optional<VersionInfo> localVersionFile_;
    std::optional<VersionInfo> remoteVersionFile_;
    /// Game times; nothing until it has happened.
    std::optional<double> lastCheckAppVersionTime_;
    std::optional<double> lastDownloadRemoteVersionTime_;
    AppUpdateResult versionStatus_{};
    bool offlineMode_ = false;
    bool localVersionRead_ = false;
    bool remoteFetched_ = false;
    bool protectMode_ = false;
    /// Whether the local manifest has changed since it was written, and when it last was, in real seconds.
    mutable bool saveDue_ = false;
    mutable std::optional<double> lastSave_;
    mutable std::optional<FileFailure> versionFileFailure_;
};

} // namespace lorimel
