#include "sdk/online/bundles/VersionInfo.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/http/PeerLimits.h"
#include "engine/reflect/TypeOf.h"

#include <algorithm>
#include <unordered_set>

namespace lorimel {
namespace {

using namespace peer_limits;

constexpr std::size_t kMd5Digits = 32;
constexpr std::size_t kShownNameBytes = 80;
constexpr std::string_view kBundleExtension = ".ab";

/// Why a manifest cannot be used, or one of its groups or entries.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const char* why)
{
    if (!condition)
        throw Unusable(why);
}

/// A name as the log may show it: control characters escaped, and cut short.
std::string Shown(std::string_view name)
{
    std::string shown;
    for (const char letter : name.substr(0, kShownNameBytes)) {
        if (static_cast<unsigned char>(letter) < ' ' || letter == '\x7f')
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(letter));
        else
            shown += letter;
    }
    return name.size() > kShownNameBytes ? shown + "..." : shown;
}

bool HasControlCharacter(std::string_view text)
{
    return std::ranges::any_of(
        text, [](char letter) { return static_cast<unsigned char>(letter) < ' ' || letter == '\x7f'; });
}

/// A bundle's file in the download folder: steps of a relative path, none of them empty or leading up or back.
void RequireBundleName(std::string_view name)
{
    Require(!name.empty(), "its name is empty");
    Require(name.size() <= kMaxBundleNameBytes, "its name is too long");
    Require(!HasControlCharacter(name), "its name holds a control character");
    for (const std::string& step : Split(ReplaceAll(name, "\\", "/"), '/'))
        Require(!step.empty() && step != "." && step != "..", "its name leads out of the download folder");
    Require(name.ends_with(kBundleExtension), "its name is not a bundle's");
}

const Json* Member(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::string Text(const Json& object, const char* key, const char* why)
{
    const Json* value = Member(object, key);
    Require(!value || value->is_string(), why);
    return value ? value->get<std::string>() : std::string{};
}

/// Whole numbers only, from 0 to `most`.
std::optional<std::int64_t> Count(const Json& object, const char* key, std::int64_t most, const char* why)
{
    const Json* value = Member(object, key);
    if (!value)
        return std::nullopt;
    Require(value->is_number_unsigned() || (value->is_number_integer() && value->get<std::int64_t>() >= 0), why);
    Require(value->get<std::uint64_t>() <= static_cast<std::uint64_t>(most), why);
    return value->get<std::int64_t>();
}

AssetBundleInfo ReadBundle(const std::string& key, const Json& entry)
{
    RequireBundleName(key);
    Require(entry.is_object(), "it is not a record");
    AssetBundleInfo bundle;
    bundle.AssetBundleName = Text(entry, "AssetBundleName", "its file name is not a text");
    if (!bundle.AssetBundleName.empty())
        RequireBundleName(bundle.AssetBundleName);

    if (const Json* dependencies = Member(entry, "DependenciesBundleNames")) {
        Require(dependencies->is_array(), "its dependencies are not a list");
        Require(dependencies->size() <= kMaxBundleDependencies, "it depends on too many bundles");
        for (const Json& dependency : *dependencies) {
            Require(dependency.is_string(), "a dependency is not a text");
            RequireBundleName(dependency.get_ref<const std::string&>());
            bundle.DependenciesBundleNames.push_back(dependency.get<std::string>());
        }
    }

    bundle.HashString = Text(entry, "HashString", "its digest is not a text");
    const std::string_view digest = Trim(bundle.HashString);
    Require(digest.size() == kMd5Digits && digest.find_first_not_of("0123456789abcdef") == digest.npos,
            "its digest is not 32 hexadecimal digits");
    bundle.Crc = static_cast<std::uint32_t>(
        Count(entry, "Crc", std::numeric_limits<std::uint32_t>::max(), "its CRC is not a 32-bit number").value_or(0));
    bundle.Size = Count(entry, "Size", kMaxBundleBytes, "its size is not a number up to the largest bundle taken");
    return bundle;
}

/// What the entries still to be read may take: a count, and bytes by the sizes that the entries give.
struct Allowance {
    std::size_t bundles = kMaxManifestBundles;
    std::int64_t bytes = kMaxManifestTotalBytes;
    bool spent = false;

    /// Whether the entry fits in what is left, which it then takes. The first that does not is logged, and so are
    /// none after it.
    bool Take(const AssetBundleInfo& bundle)
    {
        const std::int64_t size = bundle.Size.value_or(0);
        if (!spent && bundles > 0 && size <= bytes) {
            --bundles;
            bytes -= size;
            return true;
        }
        if (!std::exchange(spent, true)) {
            if (bundles == 0)
                Log::Warning("the manifest lists more than {} bundles; the rest are left out", kMaxManifestBundles);
            else
                Log::Warning("the manifest's bundles come to more than {} MiB; the rest are left out",
                             kMaxManifestTotalBytes >> 20);
        }
        return false;
    }
};

/// Reads the entries of one group, leaving out those that cannot be used, until the manifest holds as many as it may.
VersionItemInfo ReadGroup(const Json& json, Allowance& allowance)
{
    Require(json.is_object(), "it is not a record");
    VersionItemInfo group;
    group.Version = Text(json, "Version", "its version is not a text");
    const Json* whole = Member(json, "UpdateWholeGroup");
    Require(!whole || whole->is_boolean(), "its update flag is not true or false");
    group.UpdateWholeGroup = whole && whole->get<bool>();

    const Json* bundles = Member(json, "AssetBundles");
    Require(!bundles || bundles->is_object(), "its bundles are not a record");
    if (!bundles)
        return group;
    for (const auto& [key, entry] : bundles->items()) {
        if (allowance.spent)
            break;
        try {
            AssetBundleInfo bundle = ReadBundle(key, entry);
            if (allowance.Take(bundle))
                group.AssetBundles[key] = std::move(bundle);
        } catch (const Unusable& why) {
            Log::Warning("the manifest's entry \"{}\" is left out: {}", Shown(key), why.what());
        }
    }
    return group;
}

/// The version names a folder of the resource server.
void RequireVersion(std::string_view version)
{
    Require(version.size() <= kMaxManifestVersionBytes, "its version is too long");
    Require(!HasControlCharacter(version) && version.find_first_of("/\\?#%") == version.npos && version != "." &&
                version != "..",
            "its version is no folder's name");
}

/// One bundle's file cannot also be the folder of another's, so the entry inside it is left out.
void LeaveOutNested(VersionInfo& manifest)
{
    std::unordered_set<std::string> files;
    for (const auto& [groupName, group] : manifest.ResGroups) {
        for (const auto& [name, bundle] : group.AssetBundles)
            files.insert(ReplaceAll(name, "\\", "/"));
    }
    const auto isNested = [&](const std::string& name) {
        const std::string path = ReplaceAll(name, "\\", "/");
        for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/', slash + 1)) {
            if (files.contains(path.substr(0, slash)))
                return true;
        }
        return false;
    };
    for (auto& [groupName, group] : manifest.ResGroups) {
        std::vector<std::string> nested;
        for (const auto& [name, bundle] : group.AssetBundles) {
            if (isNested(name))
                nested.push_back(name);
        }
        for (const std::string& name : nested) {
            Log::Warning("the manifest's entry \"{}\" is left out: its folder is another bundle's file", Shown(name));
            group.AssetBundles.erase(name);
        }
    }
}

VersionInfo ReadManifest(const Json& json)
{
    Require(json.is_object(), "it is not a record");
    VersionInfo manifest;
    manifest.Version = Text(json, "Version", "its version is not a text");
    RequireVersion(manifest.Version);
    const Json* groups = Member(json, "ResGroups");
    Require(!groups || groups->is_object(), "its groups are not a record");
    if (!groups)
        return manifest;
    Allowance allowance;
    for (const auto& [name, group] : groups->items()) {
        try {
            manifest.ResGroups[name] = ReadGroup(group, allowance);
        } catch (const Unusable& why) {
            Log::Warning("the manifest's group \"{}\" is left out: {}", Shown(name), why.what());
        }
    }
    LeaveOutNested(manifest);
    return manifest;
}

template <class Value>
void AddOnce(OrderedMap<std::string, Value>& map, const std::string& key, const Value& value)
{
    if (map.contains(key))
        Log::Info("the manifest has {} already", key);
    else
        map[key] = value;
}

} // namespace

void VersionItemInfo::Add(const std::string& key, const AssetBundleInfo& value)
{
    AddOnce(AssetBundles, key, value);
}

std::optional<VersionInfo> VersionInfo::FromText(std::string_view text)
{
    try {
        return ReadManifest(ParseJson(text));
    } catch (const std::exception& error) {
        Log::Warning("invalid manifest: {}", error.what());
        return std::nullopt;
    }
}

std::optional<VersionInfo> VersionInfo::FromJson(const Json& json)
{
    try {
        return ReadManifest(json);
    } catch (const std::exception& error) {
        Log::Warning("invalid manifest: {}", error.what());
        return std::nullopt;
    }
}

std::string VersionInfo::ToText() const
{
    return lorimel::ToText(WriteJson(*this));
}

void VersionInfo::Add(const std::string& key, const VersionItemInfo& value)
{
    AddOnce(ResGroups, key, value);
}

Checked<const AssetBundleInfo> VersionInfo::FindBundle(const std::string& key, const std::string& name) const
{
    const Checked<const VersionItemInfo> group = ResGroups.Find(key);
    return group ? group->AssetBundles.Find(name) : nullptr;
}

Checked<const AssetBundleInfo> VersionInfo::FindBundleWithHash(const std::string& name, std::string_view hash) const
{
    for (const auto& [key, group] : ResGroups) {
        const Checked<const AssetBundleInfo> bundle = group.AssetBundles.Find(name);
        if (bundle && Trim(bundle->HashString) == Trim(hash))
            return bundle;
    }
    return nullptr;
}

std::vector<std::string> VersionInfo::GetAssetBundlesByKey(const std::string& key) const
{
    std::vector<std::string> names;
    if (const Checked<const VersionItemInfo> group = ResGroups.Find(key)) {
        for (const auto& [name, bundle] : group->AssetBundles)
            names.push_back(name);
    }
    return names;
}

std::string VersionInfo::GetAssetBundleByKeyAndName(const std::string& key, const std::string& name) const
{
    const Checked<const AssetBundleInfo> bundle = FindBundle(key, name);
    return bundle ? bundle->AssetBundleName : "";
}

std::string VersionInfo::GetAssetBundleHash(const std::string& key, const std::string& name) const
{
    const Checked<const AssetBundleInfo> bundle = FindBundle(key, name);
    return bundle ? bundle->HashString : "";
}

} // namespace lorimel
