/*
 * Splits the content in two when constructed: packaged assets, with everything they refer to, go
 * to the resources file, and the others are planned into bundles by path. Write then clears stale
 * files, writes the bundles, derives the manifest from their hashes and the settings from the
 * manifest, and puts both into the resources file. The assets' references and links must be filled
 * in beforehand, and the content must outlive the writer, which holds only pointers to its assets.
 */
#include "pack/PackageWriter.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/PictureFormats.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/reflect/TypeOf.h"
#include "pack/Content.h"
#include "pack/Parallel.h"
#include "sdk/online/bundles/AssetConfigController.h"
#include "sdk/online/bundles/EncryptDecrypt.h"
#include "sdk/online/bundles/FilePathTools.h"
#include "sdk/online/bundles/VersionManager.h"

#include <algorithm>

namespace lorimel::pack {
namespace {

namespace fs = std::filesystem;

/// Rooms are fetched one at a time, as the player reaches them; every other group is brought up to date at start.
constexpr std::string_view kPiecemealGroup = "Scene";
constexpr std::size_t kVersionDigits = 12;

std::string Serialize(const std::string& name, std::vector<const PackedAsset*> assets)
{
    // Steps add in whatever order their threads finish; the same content must give the same bytes.
    std::ranges::sort(assets, {}, &PackedAsset::id);
    BundleFile file{name, {}};
    for (const PackedAsset* asset : assets)
        file.entries.push_back({asset->id.path, asset->id.kind, asset->bytes, asset->links});
    return file.Serialize();
}

void PublishIfChanged(const fs::path& file, const std::string& bytes)
{
    // A missing file reads as an empty optional, which equals no string, so it is written too.
    if (ReadFile(file) != bytes)
        Publish(file, bytes);
}

/// Every bundle ships with the game, so that it is whole offline.
AssetConfigController DescribeSettings(const VersionInfo& manifest)
{
    AssetConfigController settings;
    settings.RootVersion = manifest.Version;
    settings.UseAssetBundle = true;
    settings.CopyBundleToDownloadPath = true;
    for (const auto& [name, listed] : manifest.ResGroups) {
        // The size before the push serves as the group's index: 0 for the first, 1 for the second.
        BundleGroup group{name, listed.Version, static_cast<int>(settings.Groups.size()), {}, listed.UpdateWholeGroup};
        // Cuts the extension off by length alone, so each name must end in it: "rooms/hall.ab" is
        // listed as "rooms/hall".
        for (const auto& [bundle, info] : listed.AssetBundles)
            group.Paths.push_back({bundle.substr(0, bundle.size() - AssetPath::kBundleExtension.size()), true});
        settings.Groups.push_back(std::move(group));
    }
    return settings;
}

} // namespace

PackageWriter::PackageWriter(Content& content)
{
    for (const PackedAsset& asset : content.Assets()) {
        if (asset.placement.packaged)
            Package(asset);
        else
            Plan(asset, content);
    }
}

void PackageWriter::Plan(const PackedAsset& asset, Content& content)
{
    const std::string name = AssetPath::BundleName(asset.id.path);
    PlannedBundle& bundle = bundles_.try_emplace(name, name, asset.placement.group).first->second;
    // The first asset sets the group. A bundle just made therefore cannot differ here, and one
    // that does already has an asset for the message to name.
    if (bundle.group != asset.placement.group) {
        // Atlases of different groups can share a folder; their lists are tiny, and simply come with the first group.
        if (asset.id.kind != kAtlasKind) {
            content.problems.Report(asset.source, "group",
                                    "content/" + bundle.assets.front()->source + " puts " + name + " in " +
                                        bundle.group);
        }
        bundle.group = Placement{}.group;
    }
    bundle.assets.push_back(&asset);
    for (const PackedAsset* target : asset.references) {
        // Packaged targets come with the resources file and targets of the same name with this
        // bundle, so neither is a dependency.
        if (!target->placement.packaged && AssetPath::BundleName(target->id.path) != name)
            bundle.dependencies.insert(AssetPath::BundleName(target->id.path));
    }
}

void PackageWriter::Package(const PackedAsset& asset)
{
    // An asset reached through a reference is packaged whatever its own placement, so it may lie
    // in a bundle as well. One already in the set ends the recursion, even where references are
    // shared.
    if (!packaged_.insert(&asset).second)
        return;
    for (const PackedAsset* target : asset.references)
        Package(*target);
}

void PackageWriter::Write(const fs::path& folder) const
{
    const fs::path platform = folder / FilePathTools::kTargetName;
    fs::create_directories(platform);
    // Must come before the link is made below, since that fails where a link of the same version
    // is left from an earlier run.
    RemoveLeftovers(platform);
    const VersionInfo manifest = WriteBundles(platform);
    const AssetConfigController settings = DescribeSettings(manifest);

    const std::string manifestText = manifest.ToText();
    Publish(platform / VersionManager::RemoteVersionFileName(settings.VersionCode), manifestText);
    // The link points at its own folder, so VERSION/NAME.ab and NAME.ab are the same file.
    fs::create_directory_symlink(".", platform / manifest.Version);

    // These two are not part of the content. The list below holds pointers to them, so they must
    // live until it has been serialized.
    const PackedAsset made[] = {
        {{VersionManager::kPackagedManifestPath, kTextKind}, manifestText, "", {}},
        {{AssetConfigController::kAssetConfigPath, kTextKind}, WriteJson(settings).dump(), "", {}},
    };
    std::vector<const PackedAsset*> resources(packaged_.begin(), packaged_.end());
    for (const PackedAsset& asset : made)
        resources.push_back(&asset);
    PublishIfChanged(folder / Resources::kFileName, Serialize(Resources::kFileName, std::move(resources)));
}

VersionInfo PackageWriter::WriteBundles(const fs::path& folder) const
{
    std::vector<const PlannedBundle*> bundles;
    for (const auto& [name, bundle] : bundles_)
        bundles.push_back(&bundle);
    // Sized in advance, so that each worker fills only its own slot and needs no lock.
    std::vector<AssetBundleInfo> infos(bundles.size());
    ParallelFor(bundles.size(), [&](std::size_t index) {
        const PlannedBundle& bundle = *bundles[index];
        const std::string bytes = EncryptDecrypt::EncryptBytes(Serialize(bundle.name, bundle.assets));
        PublishIfChanged(folder / bundle.name, bytes);
        // Hash, checksum and size are those of the enciphered bytes, as they lie on disk.
        infos[index] = {bundle.name,
                        {bundle.dependencies.begin(), bundle.dependencies.end()},
                        HashOf(bytes),
                        Crc32(bytes),
                        static_cast<std::int64_t>(bytes.size())};
    });

    VersionInfo manifest;
    for (std::size_t index = 0; index < bundles.size(); ++index) {
        VersionItemInfo& group = manifest.ResGroups[bundles[index]->group];
        group.UpdateWholeGroup = bundles[index]->group != kPiecemealGroup;
        group.Add(infos[index].AssetBundleName, infos[index]);
    }
    // The text is hashed before any version is filled in here, so the version follows from the
    // groups and their bundles. Filling in the groups first would make it depend on itself.
    manifest.Version = "v1_0_" + HashOf(manifest.ToText()).substr(0, kVersionDigits);
    for (auto& [name, group] : manifest.ResGroups)
        group.Version = manifest.Version;
    return manifest;
}

void PackageWriter::RemoveLeftovers(const fs::path& folder) const
{
    // Collected first and removed afterwards, because deleting entries during the walk could upset
    // the iterator.
    std::vector<fs::path> leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const bool wanted = bundles_.contains(entry.path().lexically_relative(folder));
        // Links go even when their version is still current, as Write makes the link anew. Other
        // files that are not bundles, such as the manifest's text, stay.
        if (entry.is_symlink() || (entry.path().extension() == AssetPath::kBundleExtension && !wanted))
            leftovers.push_back(entry.path());
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover);
}

} // namespace lorimel::pack
