#pragma once

#include "engine/object/Asset.h"
#include "framework/application/GlobalSystem.h"

#include <deque>
#include <map>

namespace lorimel {

class Texture;

/// Makes the textures into which image files are decoded. That needs no instance; one that is registered also lets
/// cached textures age out.
class Texture2DFactory final : public GlobalSystem<Texture2DFactory>, public IUpdatable {
public:
    /// A tiny picture, which takes its real size from the image loaded into it.
    static AssetRef<Texture> CreateTexture(std::string name);

    /// Nothing has to be done: a texture goes with its last reference.
    static void DestroyTexture(const AssetRef<Texture>&) {}

    void Update(float deltaTime) override;

private:
    struct TextureInfo {
        double cacheTime;
        AssetRef<Texture> tex;
    };

    static constexpr float kCachedTime = 5;

    void ClearOldCache();

    /// By width and height, oldest first.
    std::map<std::pair<int, int>, std::deque<TextureInfo>> texturePool_;
    float currentTime_ = 0;
};

} // namespace lorimel
