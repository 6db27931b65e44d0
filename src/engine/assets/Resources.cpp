#include "engine/assets/Resources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Background.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/OpenFile.h"
#include "engine/host/Application.h"
#include "engine/object/Scene.h"

namespace lorimel {
namespace {

/// A package read on another thread, and the parsing of its documents that goes on from there.
struct Read {
    std::shared_ptr<AssetBundle> bundle;
    BackgroundJob<void> parsing;
};

struct Package {
    std::filesystem::path folder;
    std::shared_ptr<AssetBundle> bundle;
    /// Begun by `StartReading`, for the folder of that moment.
    BackgroundJob<Read> reading;
    std::filesystem::path readingFolder;
    /// Apart from the reading, so that the first load waits only for the package: a document that it reaches first is
    /// parsed by its reader.
    BackgroundJob<void> parsing;
};

/// Null when the folder holds no package.
std::shared_ptr<AssetBundle> ReadPackage(const std::filesystem::path& folder)
{
    // Its assets read their own bytes again from the file, held open, rather than all of them being kept.
    const std::shared_ptr<const OpenFile> file = OpenFile::Open(folder / Resources::kFileName);
    if (!file)
        return nullptr;
    return AssetBundle::Read(file->Read(0, file->Size()),
                             [file](std::size_t offset, std::size_t size) { return file->Read(offset, size); });
}

/// What was read on another thread, if it was read for this folder; else read now.
std::shared_ptr<AssetBundle> TakePackage(Package& package, const std::filesystem::path& folder)
{
    if (package.reading.valid()) {
        BackgroundJob<Read> reading = std::move(package.reading);
        if (package.readingFolder == folder) {
            Read read = reading.get();
            package.parsing = std::move(read.parsing);
            return read.bundle;
        }
        reading.wait();
    }
    return ReadPackage(folder);
}

} // namespace

AssetRef<Asset> Resources::Load(std::string_view path, const AssetKind& kind)
{
    Package& package = Immortal<Package>();
    if (!package.bundle || package.folder != Application::PackagedFolder()) {
        const std::filesystem::path folder = Application::PackagedFolder();
        const std::shared_ptr<AssetBundle> bundle = TakePackage(package, folder);
        if (!bundle)
            return nullptr;
        package.folder = folder;
        package.bundle = AssetBundle::Open(bundle);
    }
    return package.bundle->Load(path, kind);
}

void Resources::StartReading(std::vector<AssetBundle::Named> documents)
{
    Package& package = Immortal<Package>();
    if (package.reading.valid() || (package.bundle && package.folder == Application::PackagedFolder()))
        return;
    package.readingFolder = Application::PackagedFolder();
    package.reading = Background::Run([folder = package.readingFolder, documents = std::move(documents)] {
        Read read{ReadPackage(folder), {}};
        if (read.bundle && !documents.empty())
            read.parsing = Background::Run([bundle = read.bundle, documents] { bundle->ParseAhead(documents); });
        return read;
    });
}

void RegisterAssets()
{
    Scene::SetSource(
        [](const std::string& name) { return Resources::Load<SceneObject>(Resources::kSceneFolder + ("/" + name)); });
}

} // namespace lorimel
