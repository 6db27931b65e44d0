// The manifest, as the resource server or the packaged copy gives it.
#include "FuzzInput.h"

#include "sdk/online/bundles/VersionInfo.h"

#include <filesystem>

namespace {

using namespace lorimel;

bool StaysIn(const std::filesystem::path& folder, const std::string& name)
{
    // Purely lexical, so the folder need not exist. "a/../b" becomes /downloads/b and stays,
    // "../x" becomes /x and leaves, and an absolute name replaces the folder altogether.
    const std::filesystem::path joined = (folder / name).lexically_normal();
    // Whole path components are compared, so /downloads2 does not pass for /downloads. Giving both
    // ends keeps the walk from running past a joined path that is shorter than the folder.
    return std::mismatch(folder.begin(), folder.end(), joined.begin(), joined.end()).first == folder.end() &&
           joined != folder;
}

void RequireNamesInside(const VersionInfo& manifest)
{
    const std::filesystem::path folder = "/downloads";
    for (const auto& [groupName, group] : manifest.ResGroups) {
        for (const auto& [name, bundle] : group.AssetBundles) {
            // An empty AssetBundleName is let through as not given; the key and the dependencies
            // have no such exemption.
            bool inside =
                StaysIn(folder, name) && (bundle.AssetBundleName.empty() || StaysIn(folder, bundle.AssetBundleName));
            for (const std::string& dependency : bundle.DependenciesBundleNames)
                inside = inside && StaysIn(folder, dependency);
            if (!inside)
                fuzz::Broken("an accepted manifest names a file outside the download folder");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::FuzzInput input{data, size};
    const std::optional<VersionInfo> manifest = VersionInfo::FromText(input.Rest());
    if (!manifest)
        return 0;
    RequireNamesInside(*manifest);

    const std::string written = manifest->ToText();
    const std::optional<VersionInfo> again = VersionInfo::FromText(written);
    // Compared with the first written text, not with the input, whose layout may differ from what
    // ToText produces.
    if (!again || again->ToText() != written)
        fuzz::Broken("an accepted manifest does not read back as it was written");
    // The results are dropped: these lookups only have to get through whatever names an accepted
    // manifest holds.
    for (const auto& [groupName, group] : manifest->ResGroups) {
        for (const std::string& name : manifest->GetAssetBundlesByKey(groupName))
            (void)manifest->GetAssetBundleHash(groupName, name);
    }
    return 0;
}
