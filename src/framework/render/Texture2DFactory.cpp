/*
 * Creates 2 by 2 textures as loading targets, and about once a second drops pool entries that have
 * reached kCachedTime.
 */
#include "framework/render/Texture2DFactory.h"

#include "engine/render/Texture.h"
#include "engine/time/Time.h"

namespace lorimel {

AssetRef<Texture> Texture2DFactory::CreateTexture(std::string name)
{
    constexpr int kSide = 2;
    AssetRef<Texture> texture = MakeAsset<Texture>(kSide, kSide);
    texture->SetName(std::move(name));
    return texture;
}

void Texture2DFactory::Update(float deltaTime)
{
    constexpr float kCheckSeconds = 1;
    currentTime_ += deltaTime;
    if (currentTime_ < kCheckSeconds)
        return;
    // Starting from 0 drops the excess, so a frame of three seconds causes one check, not three.
    currentTime_ = 0;
    ClearOldCache();
}

void Texture2DFactory::ClearOldCache()
{
    for (auto& [size, queue] : texturePool_)
        std::erase_if(queue, [](const TextureInfo& info) { return Time::Now() - info.cacheTime >= kCachedTime; });
}

} // namespace lorimel
