/*
 * Reads the asset settings from the packaged resources at the first use, keeps them for later
 * calls, and answers from their groups which bundles ship with the game.
 */
#include "sdk/online/bundles/AssetConfigController.h"

#include "engine/assets/AssetPath.h"
#include "engine/assets/Resources.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"

namespace lorimel {

std::vector<std::string> BundleGroup::GetBundlePaths() const
{
    std::vector<std::string> paths;
    for (const BundleState& bundle : Paths)
        paths.push_back(bundle.Path);
    return paths;
}

std::vector<std::string> BundleGroup::GetInInitialPacketPaths() const
{
    std::vector<std::string> paths;
    for (const BundleState& bundle : Paths) {
        if (bundle.InInitialPacket)
            paths.push_back(ToLower(bundle.Path));
    }
    return paths;
}

bool BundleGroup::IsInInitialPacket(std::string_view path) const
{
    // "ui/main.ab" is cut to "ui/main" and compared with the lower-case form of each listed path.
    // The ending is cut unchecked, so a name without it would not match; the min keeps a shorter
    // name from being cut past its start.
    path.remove_suffix(std::min(path.size(), AssetPath::kBundleExtension.size()));
    const auto found = std::ranges::find(Paths, path, [](const BundleState& bundle) { return ToLower(bundle.Path); });
    return found != Paths.end() && found->InInitialPacket;
}

namespace {

std::optional<AssetConfigController>& ReadSettings()
{
    return Immortal<std::optional<AssetConfigController>>();
}

} // namespace

AssetConfigController& AssetConfigController::Instance()
{
    std::optional<AssetConfigController>& instance = ReadSettings();
    if (!instance) {
        const AssetRef<TextAsset> record = Resources::Load<TextAsset>(kAssetConfigPath);
        if (!record)
            throw std::runtime_error("the game's packaged content is missing; build the target \"content\"");
        // Filled apart from the shared instance, so that a throw while reading leaves none behind
        // and the next call tries again.
        AssetConfigController settings;
        ReadJson(settings, ParseJson(record->Text()));
        instance = std::move(settings);
    }
    return *instance;
}

void AssetConfigController::Forget()
{
    // References that Instance gave out earlier must not be used after this.
    ReadSettings().reset();
}

} // namespace lorimel
