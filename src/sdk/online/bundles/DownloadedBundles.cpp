#include "sdk/online/bundles/DownloadedBundles.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"
#include "sdk/online/bundles/AssetUtils.h"
#include "sdk/online/bundles/FilePathTools.h"

namespace lorimel {

namespace fs = std::filesystem;

std::shared_ptr<AssetBundle> OpenDownloadedBundle(const std::string& name)
{
    try {
        std::optional<std::string> bytes = AssetUtils::RijndaelDecryptFile(FilePathTools::GetBundleLoadPath(name));
        return bytes ? AssetBundle::Open(std::move(*bytes)) : nullptr;
    } catch (const std::exception& error) {
        Log::Error("cannot open the bundle {}: {}", name, error.what());
        return nullptr;
    }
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
