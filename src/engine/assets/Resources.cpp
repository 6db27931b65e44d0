#include "engine/assets/Resources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/host/Application.h"
#include "engine/object/Scene.h"

namespace lorimel {
namespace {

struct Package {
    std::filesystem::path folder;
    std::shared_ptr<AssetBundle> bundle;
};

} // namespace

AssetRef<Asset> Resources::Load(std::string_view path, const AssetKind& kind)
{
    Package& package = Immortal<Package>();
    if (!package.bundle || package.folder != Application::PackagedFolder()) {
        std::optional<std::string> bytes = ReadFile(Application::PackagedFolder() / kFileName);
        if (!bytes)
            return nullptr;
        package = {Application::PackagedFolder(), AssetBundle::Open(std::move(*bytes))};
    }
    return package.bundle->Load(path, kind);
}

void RegisterAssets()
{
    Scene::SetSource(
        [](const std::string& name) { return Resources::Load<SceneObject>(Resources::kSceneFolder + ("/" + name)); });
}

} // namespace lorimel
