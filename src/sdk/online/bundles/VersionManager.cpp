#include "sdk/online/bundles/VersionManager.h"

#include "engine/assets/Resources.h"
#include "engine/core/Background.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/host/DataFolderEntries.h"
#include "engine/time/Time.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionRequests.h"

#include <unordered_set>

namespace lorimel {
namespace {

constexpr double kSaveSpacingSeconds = 1;

constexpr double kDaySeconds = 86'400;
/// Protect mode counts its day from this moment of the run.
constexpr double kProtectStartSeconds = 900;
constexpr float kOfflineGraceSeconds = 10;
constexpr float kOfflinePollSeconds = 1;

bool IsWithinADay(std::optional<double> time)
{
    return time && Time::Now() - *time < kDaySeconds;
}

/// The packaged manifest as it was last read, with the asset it was read from.
struct PackagedRead {
    AssetRef<TextAsset> file;
    std::optional<VersionInfo> manifest;
};

std::optional<VersionInfo> PackagedManifest()
{
    // Read once for each package: the boot asks for it several times in its first frame.
    PackagedRead& read = Immortal<PackagedRead>();
    const AssetRef<TextAsset> file = Resources::Load<TextAsset>(VersionManager::kPackagedManifestPath);
    if (!file)
        return std::nullopt;
    if (file.Get() != read.file.Get()) {
        read.manifest = VersionInfo::FromText(file->Text());
        read.file = file;
    }
    return read.manifest;
}

/// The local manifest's path, and the most that it may hold.
std::filesystem::path LocalManifestPath()
{
    return FilePathTools::GetBundleLoadPath(VersionManager::kVersionFileName);
}

std::uintmax_t LargestLocalManifest()
{
    return DataFolderEntries::Named(
               fmt::format("DownLoad/{}/{}", FilePathTools::kTargetName, VersionManager::kVersionFileName))
        .largest;
}

/// The local manifest's JSON as read on another thread, and what was last made of its text: the boot reads it twice
/// in its first frame.
struct LocalRead {
    BackgroundJob<std::optional<std::pair<std::string, Json>>> ahead;
    std::string text;
    std::optional<VersionInfo> manifest;
};

std::optional<VersionInfo> LocalManifestOf(std::string_view text)
{
    LocalRead& read = Immortal<LocalRead>();
    if (read.manifest && read.text == text)
        return read.manifest;
    std::optional<std::pair<std::string, Json>> ahead;
    if (read.ahead.valid())
        ahead = read.ahead.get();
    read.manifest = ahead && ahead->first == text ? VersionInfo::FromJson(ahead->second) : VersionInfo::FromText(text);
    read.text = text;
    return read.manifest;
}

} // namespace

void VersionManager::InitImmediately()
{
    localVersionFile_ = PackagedManifest();
}

std::string VersionManager::RemoteVersionFileName()
{
    return RemoteVersionFileName(AssetConfigController::Instance().VersionCode);
}

std::string VersionManager::RemoteVersionFileName(std::string_view versionCode)
{
    return fmt::format("Version.{}.txt", versionCode);
}

int VersionManager::GetVersionCode()
{
    const std::optional<int> code = ParseNumber<int>(AssetConfigController::Instance().VersionCode);
    if (!code)
        Log::Warning("the asset version code is not a number");
    return code.value_or(0);
}

std::string VersionManager::GetResDesplayVersion() const
{
    return remoteVersionFile_ ? ReplaceAll(remoteVersionFile_->Version, "_", ".") : "v0.0.0";
}

void VersionManager::LoadVersionFile(std::function<void(bool)> onComplete)
{
    if (localVersionFile_ && remoteVersionFile_ && IsWithinADay(lastDownloadRemoteVersionTime_)) {
        if (onComplete)
            onComplete(true);
        return;
    }
    StartRoutine(LoadLocalVersionFile([this, onComplete] { StartRoutine(LoadRemoteVersionFile(onComplete)); }));
}

Routine VersionManager::LoadLocalVersionFile(std::function<void()> onComplete)
{
    FinishSavingVersionFile();
    localVersionFile_ = LoadVersionFileInDownloadPath();
    if (!localVersionFile_)
        localVersionFile_ = PackagedManifest();
    localVersionRead_ = true;
    if (onComplete)
        onComplete();
    co_return;
}

Routine VersionManager::LoadRemoteVersionFile(std::function<void(bool)> onComplete)
{
    std::optional<VersionInfo> fetched;
    if (!offlineMode_)
        co_yield FetchManifest(FilePathTools::AssetBundleDownloadPath() + "/" + RemoteVersionFileName(), &fetched);
    if (fetched) {
        RecordResVersion(fetched->Version);
        lastDownloadRemoteVersionTime_ = Time::Now();
    }
    remoteVersionFile_ = fetched ? fetched : PackagedManifest();
    remoteFetched_ = fetched.has_value();
    if (onComplete)
        onComplete(fetched || offlineMode_);
}

OrderedMap<std::string, std::string> VersionManager::GetUpdateFilesDict(const std::string& groupName,
                                                                        const std::string& assetbundleName) const
{
    OrderedMap<std::string, std::string> files;
    const Checked<const VersionItemInfo> remote =
        localVersionFile_ && remoteVersionFile_ ? remoteVersionFile_->ResGroups.Find(groupName) : nullptr;
    if (!remote)
        return files;
    const Checked<const VersionItemInfo> local = GetGroupVersion(groupName);
    const bool whole = (local ? local : remote)->UpdateWholeGroup;
    for (const auto& [name, bundle] : remote->AssetBundles) {
        const Checked<const AssetBundleInfo> held = localVersionFile_->FindBundle(groupName, name);
        if ((whole || name == assetbundleName) && !(held && Trim(held->HashString) == Trim(bundle.HashString)))
            files[name] = bundle.HashString;
    }
    return files;
}

std::vector<std::string> VersionManager::GetUpdateFiles(const std::string& groupName,
                                                        const std::string& assetbundleName) const
{
    std::vector<std::string> names;
    for (const auto& [name, hash] : GetUpdateFilesDict(groupName, assetbundleName))
        names.push_back(name);
    return names;
}

std::vector<std::string> VersionManager::GetFilesInGroup(const std::string& groupName)
{
    if (!localVersionFile_)
        localVersionFile_ = PackagedManifest();
    return localVersionFile_ ? localVersionFile_->GetAssetBundlesByKey(groupName) : std::vector<std::string>{};
}

Checked<const VersionItemInfo> VersionManager::GetGroupVersion(const std::string& groupName) const
{
    return localVersionFile_ ? localVersionFile_->ResGroups.Find(groupName) : nullptr;
}

const AssetBundleInfo& VersionManager::GetAssetBundleInfo(const std::string& assetBundleName) const
{
    if (localVersionFile_) {
        for (const auto& [name, group] : localVersionFile_->ResGroups) {
            if (const Checked<const AssetBundleInfo> bundle = group.AssetBundles.Find(assetBundleName))
                return *bundle;
        }
    }
    return Immortal<const AssetBundleInfo>();
}

void VersionManager::RefreshRemoteToLocal(const std::vector<std::string>& files)
{
    if (!localVersionFile_ || !remoteVersionFile_)
        return;
    for (const auto& [groupName, group] : remoteVersionFile_->ResGroups) {
        for (const auto& [name, bundle] : group.AssetBundles) {
            if (std::ranges::find(files, name) == files.end())
                continue;
            if (!localVersionFile_->ResGroups.contains(groupName))
                localVersionFile_->Add(groupName, {{}, group.Version, group.UpdateWholeGroup});
            localVersionFile_->ResGroups[groupName].Refresh(name, bundle);
        }
    }
    SaveVersionFileSoon();
}

std::optional<FileFailure> VersionManager::RefreshRemoteToLocal(const std::string& groupName,
                                                                const std::string& assetbundleName)
{
    if (!localVersionFile_ || !remoteVersionFile_ || !localVersionFile_->ResGroups.contains(groupName) ||
        !remoteVersionFile_->ResGroups.contains(groupName))
        return std::nullopt;
    VersionItemInfo& local = localVersionFile_->ResGroups[groupName];
    const VersionItemInfo written = local;
    const VersionItemInfo& remote = remoteVersionFile_->ResGroups[groupName];
    if (local.UpdateWholeGroup) {
        local.Refresh(remote.AssetBundles);
    } else if (const Checked<const AssetBundleInfo> bundle = remote.AssetBundles.Find(assetbundleName)) {
        local.Refresh(assetbundleName, *bundle);
    } else {
        Log::Info("the remote group {} has no bundle {}", groupName, assetbundleName);
        return std::nullopt;
    }
    SaveVersionFile();
    if (versionFileFailure_)
        localVersionFile_->ResGroups[groupName] = written;
    return versionFileFailure_;
}

void VersionManager::SaveVersionFileSoon()
{
    saveDue_ = true;
    if (!lastSave_ || Time::UnscaledNow() - *lastSave_ >= kSaveSpacingSeconds)
        SaveVersionFile();
}

void VersionManager::FinishSavingVersionFile()
{
    if (saveDue_)
        SaveVersionFile();
}

void VersionManager::OnUpdate()
{
    if (saveDue_ && (!lastSave_ || Time::UnscaledNow() - *lastSave_ >= kSaveSpacingSeconds))
        SaveVersionFile();
}

void VersionManager::OnDestroy()
{
    FinishSavingVersionFile();
}

void VersionManager::SaveVersionFile() const
{
    saveDue_ = false;
    lastSave_ = Time::UnscaledNow();
    versionFileFailure_ =
        CreateFile(FilePathTools::PersistentFolderPathPlatform(), kVersionFileName, GetLocalVersion()->ToText());
    // Tried again a little later, and as the game closes, until it is written.
    saveDue_ = versionFileFailure_.has_value();
}

bool VersionManager::IsUpdatedWithItsGroup(const std::string& assetBundleName) const
{
    if (!localVersionFile_)
        return false;
    return std::ranges::any_of(localVersionFile_->ResGroups, [&](const auto& entry) {
        return entry.second.UpdateWholeGroup && entry.second.AssetBundles.contains(assetBundleName);
    });
}

void VersionManager::RecordPackagedCopy(const std::string& assetBundleName)
{
    // Before the start reads the local manifest, the packaged one stands in for it: the record goes into the one that
    // the folder holds, or what it lists of the downloads since would be written over.
    if (!localVersionRead_) {
        if (std::optional<VersionInfo> held = LoadVersionFileInDownloadPath())
            localVersionFile_ = std::move(held);
    }
    if (!localVersionFile_)
        return;
    const std::optional<VersionInfo> packaged = PackagedManifest();
    for (auto& [groupName, group] : localVersionFile_->ResGroups) {
        if (!group.AssetBundles.contains(assetBundleName))
            continue;
        const Checked<const AssetBundleInfo> shipped =
            packaged ? packaged->FindBundle(groupName, assetBundleName) : nullptr;
        if (shipped)
            group.Refresh(assetBundleName, *shipped);
        else
            group.AssetBundles.erase(assetBundleName);
    }
    SaveVersionFile();
}

std::int64_t VersionManager::ForgetDownloadsThatNoManifestLists()
{
    if (!remoteFetched_ || !localVersionFile_ || !remoteVersionFile_)
        return 0;
    std::unordered_set<std::string> listed;
    const std::optional<VersionInfo> packaged = PackagedManifest();
    const VersionInfo* const manifests[] = {&*remoteVersionFile_, packaged ? &*packaged : nullptr};
    for (const VersionInfo* manifest : manifests) {
        if (!manifest)
            continue;
        for (const auto& [groupName, group] : manifest->ResGroups) {
            for (const auto& [name, bundle] : group.AssetBundles)
                listed.insert(name);
        }
    }
    std::int64_t freed = 0;
    bool forgotten = false;
    for (auto& [groupName, group] : localVersionFile_->ResGroups) {
        std::vector<std::string> dropped;
        for (const auto& [name, bundle] : group.AssetBundles) {
            if (!listed.contains(name))
                dropped.push_back(name);
        }
        for (const std::string& name : dropped) {
            group.AssetBundles.erase(name);
            forgotten = true;
            // Only the game's own download goes; whatever else stands there is left for the check of the folder.
            const std::filesystem::path file = FilePathTools::GetBundleLoadPath(name);
            std::error_code error;
            if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error)))
                continue;
            const std::uintmax_t size = std::filesystem::file_size(file, error);
            if (!error && std::filesystem::remove(file, error))
                freed += static_cast<std::int64_t>(size);
        }
    }
    if (forgotten)
        SaveVersionFile();
    return freed;
}

void VersionManager::SaveInitialVersionFileToDownloadPath() const
{
    // Byte for byte the packaged file, which brings its own line ends.
    const std::filesystem::path path =
        std::filesystem::path{FilePathTools::PersistentFolderPathPlatform()} / kVersionFileName;
    versionFileFailure_ = WriteWholeFile(path, Resources::Load<TextAsset>(kPackagedManifestPath)->Text());
    if (versionFileFailure_)
        Log::Error("cannot write {}: {}", versionFileFailure_->path.string(), versionFileFailure_->error.message());
}

std::optional<FileFailure> VersionManager::CreateFile(const std::filesystem::path& path, const std::string& filename,
                                                      const std::string& info)
{
    // The old file stays whole, so the worst that follows is a copy or a download made again.
    std::optional<FileFailure> failure = WriteWholeFile(path / filename, info + "\n");
    if (failure)
        Log::Error("cannot write {}: {}", failure->path.string(), failure->error.message());
    return failure;
}

void VersionManager::StartReadingLocalManifest()
{
    LocalRead& read = Immortal<LocalRead>();
    if (read.ahead.valid())
        return;
    read.ahead = Background::Run([file = LocalManifestPath(),
                                  largest = LargestLocalManifest()]() -> std::optional<std::pair<std::string, Json>> {
        std::optional<std::string> text = ReadFile(file, largest);
        if (!text)
            return std::nullopt;
        try {
            Json json = ParseJson(*text);
            return std::pair{std::move(*text), std::move(json)};
        } catch (const std::exception&) {
            // Read again where it is used, which says what is wrong with it.
            return std::nullopt;
        }
    });
}

std::optional<VersionInfo> VersionManager::LoadVersionFileInDownloadPath()
{
    // Kept for a look at what went wrong; the packaged manifest takes its place.
    std::optional<VersionInfo> manifest;
    ReadUsableFile(LocalManifestPath(), LargestLocalManifest(), [&manifest](std::string_view text, std::string& why) {
        // The game writes the version of every manifest it keeps; one without it says nothing of the folder.
        manifest = LocalManifestOf(text);
        why = "no manifest";
        if (manifest && manifest->Version.empty())
            manifest.reset();
        // The game writes the local manifest with every group that it copies or downloads: one that names none says
        // nothing of what the folder holds, and the bundles in it would be opened without what they depend on.
        if (manifest && manifest->ResGroups.empty()) {
            why = "it names no groups of bundles";
            manifest.reset();
        }
        return manifest.has_value();
    });
    return manifest;
}

bool VersionManager::IsNeedCopyFilesToDownloadPath()
{
    const std::optional<VersionInfo> local = LoadVersionFileInDownloadPath();
    const std::optional<VersionInfo> packaged = PackagedManifest();
    return !local || !packaged || local->Version != packaged->Version;
}

void VersionManager::CheckAppVersion(const std::function<void(AppUpdateResult)>& callback)
{
    if (!offlineMode_ && !IsWithinADay(lastCheckAppVersionTime_)) {
        lastCheckAppVersionTime_ = Time::Now();
        AskWhetherAppIsTooOld(WhileAlive(this, [this](AppUpdateResult result) { versionStatus_ = result; }));
    }
    if (callback)
        callback(versionStatus_);
}

void VersionManager::StartOfflineMode()
{
    offlineMode_ = true;
    StartRoutine(ShouldQuiteOffline());
}

Routine VersionManager::ShouldQuiteOffline()
{
    co_yield Seconds{kOfflineGraceSeconds};
    while (!IsNetworkBack())
        co_yield Seconds{kOfflinePollSeconds};
    offlineMode_ = false;
}

void VersionManager::StartProtect()
{
    StartProtectAndMergeDownloadedVersions({});
}

void VersionManager::StartProtectAndMergeDownloadedVersions(const VersionInfo& downloadedVersionFile)
{
    VersionInfo pinned = PackagedManifest().value_or(VersionInfo{});
    for (const auto& [groupName, group] : downloadedVersionFile.ResGroups) {
        pinned.Add(groupName, group);
        for (const auto& [name, bundle] : group.AssetBundles)
            pinned.ResGroups[groupName].Add(name, bundle);
    }
    localVersionFile_ = remoteVersionFile_ = pinned;
    remoteFetched_ = false;
    lastCheckAppVersionTime_ = lastDownloadRemoteVersionTime_ = kProtectStartSeconds;
    SaveVersionFile();
    protectMode_ = true;
}

void VersionManager::EndProtect()
{
    lastCheckAppVersionTime_ = lastDownloadRemoteVersionTime_ = std::nullopt;
    offlineMode_ = false;
    protectMode_ = false;
}

} // namespace lorimel
