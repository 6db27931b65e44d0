#pragma once

#include "engine/assets/AssetBundle.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"

#include <vector>

namespace lorimel {

/// The assets that ship inside the application rather than in bundles, and so can be had from the first frame:
/// the scenes, the loading screen, the settings.
class Resources {
public:
    /// In the application's packaged folder.
    static constexpr const char* kFileName = "resources.bundle";
    static constexpr const char* kSceneFolder = "Scenes";

    /// Empty when there is no such asset. A damaged package throws AssetError.
    template <class T>
    static Loaded<T> Load(std::string_view path)
    {
        return AsLoaded<T>(Load(path, KindOf<T>()));
    }

    static AssetRef<Asset> Load(std::string_view path, const AssetKind& kind);

    /// Reads and checks the package on another thread, for the first `Load` to take up: a start calls it as the window
    /// opens, which takes as long again and needs nothing of the package. The documents named, by constants that last
    /// the run, are parsed on yet another thread once it is read, for their first loads to take
    /// (`AssetBundle::ParseAhead`).
    static void StartReading(std::vector<AssetBundle::Named> documents = {});
};

/// Makes `Scene::Load` find the packaged scenes.
void RegisterAssets();

} // namespace lorimel
