#include "sdk/online/bundles/DownloadedBundles.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPath.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/Log.h"
#include "engine/core/OpenFile.h"
#include "engine/core/SetAside.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/BundleDigests.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"

#include <fmt/format.h>

#include <atomic>
#include <utility>

namespace lorimel {

namespace fs = std::filesystem;

namespace {

/// An empty entry where the manifest lists no such bundle.
AssetBundleInfo EntryIn(const VersionInfo& manifest, const std::string& name)
{
    for (const auto& [groupName, group] : manifest.ResGroups) {
        if (const Checked<const AssetBundleInfo> bundle = group.AssetBundles.Find(name))
            return *bundle;
    }
    return {};
}

/// Why the file is not the bundle that the entry lists; nothing where it is, or where no entry lists it.
std::optional<std::string> NotAsListed(const AssetBundleInfo& listed, const std::string& name, const fs::path& path,
                                       std::string_view bytes)
{
    if (listed.AssetBundleName.empty())
        return std::nullopt;
    if (const std::string_view own = BundleFile::NameOf(bytes); own != name)
        return fmt::format("it is the bundle {}", own);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (listed.Size && !error && std::cmp_not_equal(size, *listed.Size))
        return fmt::format("it is {} bytes long, and the local manifest lists {}", size, *listed.Size);
    return std::nullopt;
}

/// The entry that a bundle is held to: the local manifest's, but for one opened before the start has read it, where
/// the packaged manifest stands in and does not know the bundles downloaded since; the download folder's has the last
/// word then.
AssetBundleInfo ListedEntry(const std::string& name)
{
    const VersionManager& versions = VersionManager::Instance();
    if (versions.IsLocalVersionRead())
        return versions.GetAssetBundleInfo(name);
    const std::optional<VersionInfo> held = VersionManager::LoadVersionFileInDownloadPath();
    return held ? EntryIn(*held, name) : versions.GetAssetBundleInfo(name);
}

/// Throws unless the file is the bundle that the local manifest lists under that name. Another bundle's bytes, an older
/// version of it or one short of an asset are whole bundles, and would be used as this one: a level would meet tables
/// that are not there, a room furniture of another. They show in the name that the bundle gives itself, or in a length
/// other than the manifest's, which cost nothing to read; one that the manifest does not list is not checked.
void CheckIsAsListed(const std::string& name, const fs::path& path, std::string_view bytes)
{
    const VersionManager& versions = VersionManager::Instance();
    std::optional<std::string> why = NotAsListed(versions.GetAssetBundleInfo(name), name, path, bytes);
    // Until the start reads the local manifest, the packaged one stands in for it, which does not know the bundles
    // downloaded since: the one that the download folder holds has the last word then.
    if (why && !versions.IsLocalVersionRead()) {
        const std::optional<VersionInfo> held = VersionManager::LoadVersionFileInDownloadPath();
        why = held ? NotAsListed(EntryIn(*held, name), name, path, bytes) : std::nullopt;
    }
    if (why)
        throw AssetError(*why);
}

/// Its pictures read their bytes again from the file, held open, when they are decoded again, rather than keep them;
/// a download that replaces the file leaves the open one as it was.
std::shared_ptr<AssetBundle> Open(const std::string& name)
{
    const fs::path path = FilePathTools::GetBundleLoadPath(name);
    const std::shared_ptr<const OpenFile> file = OpenFile::Open(path);
    std::optional<std::string> bytes = AssetUtils::RijndaelDecryptFile(path);
    if (!bytes)
        return nullptr;
    CheckIsAsListed(name, path, *bytes);
    BundleDigests::Watch(name, path, file);
    if (!file)
        return AssetBundle::Open(std::move(*bytes));
    return AssetBundle::Open(std::move(*bytes), [file](std::size_t offset, std::size_t size) {
        return EncryptDecrypt::DecryptStretch(*file, offset, size);
    });
}

/// Puts the packaged copy in place of a damaged or missing download. What stood there is set aside, as is anything
/// but a folder on the way to it, the download folders themselves included: they may have been taken or replaced while
/// the game ran.
void Repair(const std::string& name)
{
    const fs::path damaged = FilePathTools::GetBundleLoadPath(name);
    const fs::path packaged = fs::path{FilePathTools::PackagedAssetsPathPlatform()} / name;
    try {
        if (const std::optional<FileFailure> failure = MakeWayFor(damaged, EntryKind::File, Application::DataFolder()))
            throw fs::filesystem_error("cannot clear the way", failure->path, failure->error);
        if (std::error_code missing; fs::exists(fs::symlink_status(damaged, missing)))
            SetAside(damaged);
        if (fs::exists(packaged))
            FilePathTools::CopyFile(packaged, damaged);
    } catch (const fs::filesystem_error& error) {
        Log::Error("cannot replace the bundle {}: {}", name, error.what());
    }
    VersionManager::Instance().RecordPackagedCopy(name);
}

/// Once a bundle has been read from the download folder, the folder was filled: that it is gone later does not make it
/// a folder that was never filled.
std::atomic<bool> filled = false;

void SetAsideDamaged(const std::string& name)
{
    try {
        SetAside(FilePathTools::GetBundleLoadPath(name));
    } catch (const fs::filesystem_error& error) {
        Log::Error("cannot set the bundle {} aside: {}", name, error.what());
    }
}

} // namespace

std::shared_ptr<AssetBundle> OpenDownloadedBundle(const std::string& name)
{
    // Those of the groups brought up to date at the start are needed to start; a room's is offered for download.
    const bool neededToStart = VersionManager::Instance().IsUpdatedWithItsGroup(name);
    const char* const repair = neededToStart ? "; it is replaced by the packaged copy" : "";
    try {
        if (std::shared_ptr<AssetBundle> bundle = Open(name)) {
            filled = true;
            return bundle;
        }
        // Neither is a room's that is not there yet, nor anything before the download folder was first filled.
        if (!neededToStart ||
            (!filled && !fs::exists(FilePathTools::GetBundleLoadPath(VersionManager::kVersionFileName))))
            return nullptr;
        Log::Error("the bundle {} is missing{}", name, repair);
    } catch (const std::exception& error) {
        Log::Error("cannot open the bundle {}: {}{}", name, error.what(), repair);
        // A room's is fetched again over it, so what went wrong is kept aside first.
        if (!neededToStart)
            SetAsideDamaged(name);
    }
    if (!neededToStart)
        return nullptr;
    try {
        Repair(name);
        return Open(name);
    } catch (const std::exception& error) {
        Log::Error("cannot open the packaged copy of the bundle {}: {}", name, error.what());
        return nullptr;
    }
}

std::shared_ptr<AssetBundle> ReopenChangedBundle(const std::string& name, std::string_view why)
{
    const bool neededToStart = VersionManager::Instance().IsUpdatedWithItsGroup(name);
    Log::Error("the bundle {} changed while the game ran ({}){}", name, why,
               neededToStart ? "; it is replaced by the packaged copy" : "");
    if (!neededToStart) {
        // A room's is offered for download again, once what went wrong is kept aside.
        SetAsideDamaged(name);
        return nullptr;
    }
    try {
        Repair(name);
        return Open(name);
    } catch (const std::exception& error) {
        Log::Error("cannot open the packaged copy of the bundle {}: {}", name, error.what());
        return nullptr;
    }
}

std::vector<std::string> MendBundlesUnlikeListed()
{
    std::vector<std::string> mended;
    for (const BundleDigests::Taken& taken : BundleDigests::Collect()) {
        const AssetBundleInfo listed = ListedEntry(taken.name);
        const std::string_view digest = Trim(listed.HashString);
        if (listed.AssetBundleName.empty() || digest.empty() || digest == taken.digest)
            continue;
        // The packaged copy is what a mend would put there. The local manifest is made to name it, so that the next
        // update check fetches the server's in its place: listing the server's digest, it would never do so.
        const fs::path packaged = fs::path{FilePathTools::PackagedAssetsPathPlatform()} / taken.name;
        if (Digest::FileMd5Hex(packaged) == taken.digest) {
            Log::Warning("the bundle {} is the packaged copy, and the local manifest lists another; it now names the "
                         "packaged copy",
                         taken.name);
            VersionManager::Instance().RecordPackagedCopy(taken.name);
            continue;
        }
        // As a damaged one found where it is opened, the packaged copy takes its place where the start needs it, and
        // the next update check fetches the server's where that is another. So does a room's where the package has
        // it: found only once the room was shown, the map would not offer it for download again until its next visit.
        // Another room's is set aside, and offered for download again.
        std::error_code error;
        const bool repaired =
            VersionManager::Instance().IsUpdatedWithItsGroup(taken.name) || fs::is_regular_file(packaged, error);
        Log::Error("the bundle {} is not the one that the local manifest lists: its digest is {}, not {}{}", taken.name,
                   taken.digest, digest, repaired ? "; it is replaced by the packaged copy" : "");
        if (repaired)
            Repair(taken.name);
        else
            SetAsideDamaged(taken.name);
        mended.push_back(taken.name);
    }
    return mended;
}

void LinkPackagedBundles()
{
    const fs::path package = fs::absolute(FilePathTools::PackagedAssetsPathPlatform());
    const fs::path downloads = FilePathTools::PersistentFolderPathPlatform();
    fs::remove_all(downloads);
    for (const fs::path& file : FilePathTools::GetFiles(package)) {
        if (file.extension() != AssetPath::kBundleExtension)
            continue;
        const fs::path link = downloads / file.lexically_relative(package);
        FilePathTools::CreateFolderByFilePath(link);
        fs::create_symlink(file, link);
    }
}

} // namespace lorimel
