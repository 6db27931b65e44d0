/*
 * Lends out render targets and keeps returned ones for reuse. A target is listed either as in use
 * or under its size and depth as idle; Create and Destroy move it between the two, while Discard,
 * ClearUnUsed and Release free it.
 */
#include "framework/render/RenderTextureFactory.h"

#include "engine/render/RenderTexture.h"
#include "framework/util/Attempt.h"

namespace lorimel {

// Each operation runs whole or stops at its first failure, which is logged: a target that went wrong never takes the
// game down with it.

void RenderTextureFactory::Release()
{
    Attempt([this] {
        // Targets still on loan are freed too, so their users must be done with them. The list is
        // emptied first, so a failure part-way leaves no freed target on it.
        for (const auto& target : std::exchange(usingRenderTexture_, {}))
            target->Release();
        ClearUnUsed();
    });
}

AssetRef<RenderTexture> RenderTextureFactory::Create(std::string name, int width, int height, int depth)
{
    AssetRef<RenderTexture> target;
    Attempt([&] {
        if (Targets& idle = unusedRenderTexture_[{width, height, depth}]; !idle.empty()) {
            target = idle.back();
            idle.pop_back();
        } else {
            target = MakeAsset<RenderTexture>(width, height, depth);
            target->SetAntiAliasing(antiAliasing_);
        }
        target->SetName(std::move(name));
        usingRenderTexture_.push_back(target);
    });
    return target;
}

void RenderTextureFactory::Destroy(AssetRef<RenderTexture> target)
{
    Attempt([&] {
        // Stops a second Destroy from pooling one target twice, which would lend it to two users.
        // A null target is on no list and ends here as well.
        if (std::erase(usingRenderTexture_, target) == 0)
            return;

        Targets& idle = unusedRenderTexture_[{target->Width(), target->Height(), target->Depth()}];
        // At most two idle targets are kept for each size and depth; a third is freed.
        if (idle.size() < kMaxCountAKey)
            idle.push_back(target);
        else
            target->Release();
    });
}

void RenderTextureFactory::Discard(AssetRef<RenderTexture> target)
{
    if (std::erase(usingRenderTexture_, target) > 0)
        target->Release();
}

void RenderTextureFactory::ClearUnUsed()
{
    Attempt([this] {
        for (const auto& [key, idle] : std::exchange(unusedRenderTexture_, {})) {
            for (const auto& target : idle)
                target->Release();
        }
    });
}

void RenderTextureFactory::SetAntiAliasing(int level)
{
    Attempt([&] {
        antiAliasing_ = level;
        for (const auto& target : usingRenderTexture_)
            target->SetAntiAliasing(level);
        for (const auto& [key, idle] : unusedRenderTexture_) {
            for (const auto& target : idle)
                target->SetAntiAliasing(level);
        }
    });
}

} // namespace lorimel
