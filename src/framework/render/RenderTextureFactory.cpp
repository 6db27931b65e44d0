#include "framework/render/RenderTextureFactory.h"

#include "engine/render/RenderTexture.h"

namespace lorimel {

void RenderTextureFactory::Release()
{
    for (const auto& target : std::exchange(usingRenderTexture_, {}))
        target->Release();
    ClearUnUsed();
}

AssetRef<RenderTexture> RenderTextureFactory::Create(std::string name, int width, int height, int depth)
{
    AssetRef<RenderTexture> target;
    if (Targets& idle = unusedRenderTexture_[{width, height, depth}]; !idle.empty()) {
        target = idle.back();
        idle.pop_back();
    } else {
        target = MakeAsset<RenderTexture>(width, height, depth);
        target->SetAntiAliasing(antiAliasing_);
    }
    target->SetName(std::move(name));
    return usingRenderTexture_.emplace_back(target);
}

void RenderTextureFactory::Destroy(AssetRef<RenderTexture> target)
{
    if (std::erase(usingRenderTexture_, target) == 0)
        return;

    Targets& idle = unusedRenderTexture_[{target->Width(), target->Height(), target->Depth()}];
    if (idle.size() < kMaxCountAKey)
        idle.push_back(target);
    else
        target->Release();
}

void RenderTextureFactory::Discard(AssetRef<RenderTexture> target)
{
    if (std::erase(usingRenderTexture_, target) > 0)
        target->Release();
}

void RenderTextureFactory::ClearUnUsed()
{
    for (const auto& [key, idle] : std::exchange(unusedRenderTexture_, {})) {
        for (const auto& target : idle)
            target->Release();
    }
}

void RenderTextureFactory::SetAntiAliasing(int level)
{
    antiAliasing_ = level;
    for (const auto& target : usingRenderTexture_)
        target->SetAntiAliasing(level);
    for (const auto& [key, idle] : unusedRenderTexture_) {
        for (const auto& target : idle)
            target->SetAntiAliasing(level);
    }
}

} // namespace lorimel
