#include "drive/DownloadHarms.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "sdk/core/crypto/Digest.h"
#include "sdk/online/bundles/EncryptDecrypt.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace lorimel::drive {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kManifest = "Version.txt";
/// Between a bundle's name and a field of its entry in the manifest, as a part's name.
constexpr char kFieldOf = '>';

/// The bundles that the harms are done to: the tables that every level needs, the common one of the match, and one of
/// the first room's, whose furniture the room shows.
constexpr std::string_view kTables = "configs.ab";
constexpr std::string_view kCommon = "matchcommon/matchcommon.ab";
constexpr std::string_view kRoomsOwn = "scene/room20001/model.ab";
constexpr std::string_view kHarmed[] = {kTables, kCommon, kRoomsOwn};
/// A mismatch is tried on the tables, which the start needs, and on the room's, which is fetched on request.
constexpr std::string_view kMismatched[] = {kTables, kRoomsOwn};
constexpr std::string_view kFields[] = {"Size", "HashString"};

/// Bundles that have dependencies: the room's, the kit of the windows and the windows' own.
constexpr std::string_view kDepending[] = {kRoomsOwn, "ui/kit.ab", "ui/basic/uiprefabs.ab"};
/// A dependency that no file has and no entry of any manifest lists.
constexpr std::string_view kPhantom = "phantom/nowhere.ab";
/// Dependencies are given in place of the room's to the kit, and the reverse.
constexpr std::string_view kSwappedWith[][2] = {{kRoomsOwn, "ui/kit.ab"}, {"ui/kit.ab", kRoomsOwn}};

/// A version that no manifest has reached yet, of the form that the packer writes.
constexpr std::string_view kVersionAhead = "v9_9_ffffffffffff";

/// The download folder that holds the file at `path`, a bundle deep in its folders or the manifest.
fs::path DownloadFolderOf(const fs::path& path)
{
    for (fs::path folder = path.parent_path(); !folder.empty() && folder != folder.root_path();
         folder = folder.parent_path()) {
        if (fs::exists(folder / kManifest))
            return folder;
    }
    throw std::logic_error("no download folder holds " + path.string());
}

std::string Bytes(const fs::path& path)
{
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes)
        throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void Write(const fs::path& path, std::string_view bytes)
{
    if (!WriteFile(path, bytes))
        throw std::runtime_error("cannot write " + path.string());
}

Json ManifestOf(const fs::path& folder)
{
    return ParseJson(Bytes(folder / kManifest));
}

/// The entry of a bundle in the manifest, in whichever group lists it; null where none does.
Json* EntryOf(Json& manifest, std::string_view bundle)
{
    for (auto& [name, group] : manifest["ResGroups"].items()) {
        Json& bundles = group["AssetBundles"];
        if (bundles.contains(bundle))
            return &bundles[std::string{bundle}];
    }
    return nullptr;
}

/// A room's bundle stands in for any other, and the common one for a room's.
std::string_view AnotherThan(std::string_view bundle)
{
    return bundle == kRoomsOwn ? kCommon : kRoomsOwn;
}

/// The bundle's assets, changed by `change`, enciphered again as a whole bundle.
template <class Change>
std::string Rewritten(const fs::path& file, Change change)
{
    const std::string plain = EncryptDecrypt::DecryptBytes(Bytes(file));
    BundleFile bundle = BundleFile::Parse(plain);
    change(bundle);
    return EncryptDecrypt::EncryptBytes(bundle.Serialize());
}

std::vector<std::string> Present(const fs::path& folder, std::span<const std::string_view> bundles)
{
    std::vector<std::string> present;
    for (const std::string_view bundle : bundles) {
        if (fs::is_regular_file(folder / bundle))
            present.emplace_back(bundle);
    }
    return present;
}

/// The manifest's text with the group named a second time after its first, listing none of its bundles: a reader
/// that takes the later naming thinks the folder holds nothing of it.
std::string NamedTwice(const Json& manifest, const std::string& twice)
{
    std::string groups;
    for (const auto& [name, group] : manifest.at("ResGroups").items()) {
        groups += fmt::format("{}{}:{}", groups.empty() ? "" : ",", Json(name).dump(), group.dump());
        if (name == twice) {
            Json empty = group;
            empty["AssetBundles"] = Json::object();
            groups += fmt::format(",{}:{}", Json(name).dump(), empty.dump());
        }
    }
    return fmt::format(R"({{"Version":{},"ResGroups":{{{}}}}})", manifest.at("Version").dump(), groups);
}

/// The bundles of the manifest that the folder holds, among `bundles`, whose entries list dependencies.
std::vector<std::string> Depending(const fs::path& folder, std::span<const std::string_view> bundles)
{
    Json manifest = ManifestOf(folder);
    std::vector<std::string> depending;
    for (const std::string& bundle : Present(folder, bundles)) {
        const Json* entry = EntryOf(manifest, bundle);
        if (entry && entry->contains("DependenciesBundleNames") && !(*entry)["DependenciesBundleNames"].empty())
            depending.push_back(bundle);
    }
    return depending;
}

/// The dependencies that the entry of `bundle` lists.
Json& DependenciesOf(Json& manifest, std::string_view bundle)
{
    Json* entry = EntryOf(manifest, bundle);
    if (!entry)
        throw std::logic_error(fmt::format("the manifest does not list {}", bundle));
    return (*entry)["DependenciesBundleNames"];
}

} // namespace

bool IsOfTheDownloads(Harm harm)
{
    switch (harm) {
    case Harm::Another:
    case Harm::Older:
    case Harm::Lacking:
    case Harm::Rehashed:
    case Harm::Ahead:
    case Harm::Unheld:
    case Harm::Mismatch:
    case Harm::Twice:
    case Harm::Aged:
    case Harm::Phantom:
    case Harm::Circle:
    case Harm::Undeclared:
    case Harm::Swapped:
        return true;
    default:
        return false;
    }
}

std::vector<std::string> DownloadPartsOf(Harm harm, const fs::path& path)
{
    if (!IsOfTheDownloads(harm) || !fs::is_regular_file(path))
        return {};
    const fs::path folder = DownloadFolderOf(path);
    const bool manifest = path.filename() == kManifest;
    switch (harm) {
    case Harm::Another:
    case Harm::Older:
    case Harm::Lacking:
    case Harm::Rehashed:
    case Harm::Aged:
        return manifest ? std::vector<std::string>{} : Present(folder, kHarmed);
    case Harm::Phantom:
        return manifest ? Present(folder, kHarmed) : std::vector<std::string>{};
    case Harm::Undeclared:
        return manifest ? Depending(folder, kDepending) : std::vector<std::string>{};
    case Harm::Swapped: {
        std::vector<std::string> parts;
        for (const auto& [bundle, other] : kSwappedWith) {
            if (manifest && !Depending(folder, std::span{&other, 1}).empty() &&
                !Present(folder, std::span{&bundle, 1}).empty())
                parts.emplace_back(bundle);
        }
        return parts;
    }
    case Harm::Unheld:
        return manifest ? Present(folder, kMismatched) : std::vector<std::string>{};
    case Harm::Ahead:
        return manifest ? std::vector<std::string>{""} : std::vector<std::string>{};
    case Harm::Mismatch: {
        std::vector<std::string> parts;
        for (const std::string& bundle : manifest ? Present(folder, kMismatched) : std::vector<std::string>{}) {
            for (const std::string_view field : kFields)
                parts.push_back(fmt::format("{}{}{}", bundle, kFieldOf, field));
        }
        return parts;
    }
    case Harm::Twice:
    case Harm::Circle: {
        std::vector<std::string> groups;
        if (manifest) {
            const Json held = ManifestOf(folder);
            for (const auto& [name, group] : held.at("ResGroups").items())
                groups.push_back(name);
        }
        return groups;
    }
    default:
        return {};
    }
}

std::vector<std::string> RespeltBundlesOf(const fs::path& path, const Respelling& respell)
{
    const fs::path folder = DownloadFolderOf(path);
    std::vector<std::string> respelt;
    for (const std::string& bundle : Present(folder, kHarmed)) {
        const std::string plain = EncryptDecrypt::DecryptBytes(Bytes(folder / bundle));
        const BundleFile file = BundleFile::Parse(plain);
        if (std::ranges::any_of(
                file.entries, [&](const BundleEntry& entry) { return respell(std::string{entry.bytes}).has_value(); }))
            respelt.push_back(bundle);
    }
    return respelt;
}

void RespellBundle(const fs::path& path, const std::string& part, const Respelling& respell)
{
    const fs::path folder = DownloadFolderOf(path);
    std::vector<std::string> spellings;
    const std::string bytes = Rewritten(folder / part, [&](BundleFile& bundle) {
        spellings.reserve(bundle.entries.size());
        for (BundleEntry& entry : bundle.entries) {
            if (std::optional<std::string> respelt = respell(std::string{entry.bytes}))
                entry.bytes = spellings.emplace_back(std::move(*respelt));
        }
    });
    Write(folder / part, bytes);
    Json manifest = ManifestOf(folder);
    Json* entry = EntryOf(manifest, part);
    if (!entry)
        throw std::logic_error("the manifest does not list " + part);
    (*entry)["HashString"] = Digest::Md5Hex(bytes);
    (*entry)["Size"] = bytes.size();
    Write(folder / kManifest, ToText(manifest));
}

void InflictOnDownload(Harm harm, const fs::path& path, const std::string& part)
{
    const fs::path folder = DownloadFolderOf(path);
    Json manifest = ManifestOf(folder);
    switch (harm) {
    case Harm::Another:
        Write(folder / part, Bytes(folder / AnotherThan(part)));
        return;
    case Harm::Older:
        // An older version of the content held what it holds now, and one asset more that has since gone.
        Write(folder / part, Rewritten(folder / part, [](BundleFile& bundle) {
                  bundle.entries.push_back({.path = "Older/Version", .kind = kTextKind, .bytes = "an older version"});
              }));
        return;
    case Harm::Lacking:
        Write(folder / part, Rewritten(folder / part, [](BundleFile& bundle) {
                  if (bundle.entries.empty())
                      throw std::logic_error("the bundle holds no asset to leave out");
                  bundle.entries.erase(bundle.entries.begin());
              }));
        return;
    case Harm::Rehashed: {
        const std::string bytes = Bytes(folder / AnotherThan(part));
        Write(folder / part, bytes);
        Json* entry = EntryOf(manifest, part);
        if (!entry)
            throw std::logic_error("the manifest does not list " + part);
        (*entry)["HashString"] = Digest::Md5Hex(bytes);
        (*entry)["Size"] = bytes.size();
        break;
    }
    case Harm::Ahead:
        manifest["Version"] = kVersionAhead;
        for (auto& [name, group] : manifest["ResGroups"].items())
            group["Version"] = kVersionAhead;
        break;
    case Harm::Unheld:
        fs::remove(folder / part);
        return;
    case Harm::Mismatch: {
        const std::size_t at = part.find(kFieldOf);
        Json* entry = EntryOf(manifest, part.substr(0, at));
        if (!entry)
            throw std::logic_error("the manifest does not list " + part.substr(0, at));
        const std::string field = part.substr(at + 1);
        if (field == "Size")
            (*entry)[field] = (*entry)[field].get<std::int64_t>() + 1;
        else
            (*entry)[field] = Digest::Md5Hex(part);
        break;
    }
    case Harm::Twice:
        Write(folder / kManifest, NamedTwice(manifest, part));
        return;
    case Harm::Aged: {
        // The same assets, written in another order: a whole bundle of the same length with other bytes.
        const std::string bytes = Bytes(folder / part);
        const std::string aged = Rewritten(folder / part, [](BundleFile& bundle) {
            if (bundle.entries.size() < 2)
                throw std::logic_error("the bundle holds too few assets to be written in another order");
            std::ranges::reverse(bundle.entries);
        });
        if (aged.size() != bytes.size() || aged == bytes)
            throw std::logic_error("another order of the assets does not keep the bundle's length");
        Write(folder / part, aged);
        return;
    }
    case Harm::Phantom:
        DependenciesOf(manifest, part).push_back(kPhantom);
        break;
    case Harm::Circle: {
        Json& bundles = manifest["ResGroups"][part]["AssetBundles"];
        Json all = Json::array();
        for (const auto& [name, entry] : bundles.items())
            all.push_back(name);
        for (auto& [name, entry] : bundles.items())
            entry["DependenciesBundleNames"] = all;
        break;
    }
    case Harm::Undeclared:
        DependenciesOf(manifest, part) = Json::array();
        break;
    case Harm::Swapped: {
        const auto pair = std::ranges::find(kSwappedWith, part, [](const auto& each) { return each[0]; });
        const Json other = DependenciesOf(manifest, (*pair)[1]);
        DependenciesOf(manifest, part) = other;
        break;
    }
    default:
        throw std::logic_error("no such damage to a download");
    }
    Write(folder / kManifest, ToText(manifest));
}

} // namespace lorimel::drive
