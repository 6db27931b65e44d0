#include "engine/assets/Resources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/OpenFile.h"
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
        // Its assets read their own bytes again from the file, held open, rather than all of them being kept.
        const std::shared_ptr<const OpenFile> file = OpenFile::Open(Application::PackagedFolder() / kFileName);
        if (!file)
            return nullptr;
        package = {Application::PackagedFolder(),
                   AssetBundle::Open(file->Read(0, file->Size()), [file](std::size_t offset, std::size_t size) {
                       return file->Read(offset, size);
                   })};
    }
    return package.bundle->Load(path, kind);
}

void RegisterAssets()
{
    Scene::SetSource(
        [](const std::string& name) { return Resources::Load<SceneObject>(Resources::kSceneFolder + ("/" + name)); });
}

} // namespace lorimel
