#pragma once

#include "engine/object/Asset.h"
#include "framework/application/GlobalSystem.h"

#include <map>
#include <tuple>
#include <vector>

namespace lorimel {

class RenderTexture;

/// A pool of render targets by size and depth, all at the device's level of anti-aliasing.
class RenderTextureFactory final : public GlobalSystem<RenderTextureFactory>, public IInitable {
public:
    void Init() override {}
    void Release() override;

    /// The target of that kind that was handed back last, or else a new one.
    AssetRef<RenderTexture> Create(std::string name, int width, int height, int depth);

    /// Hands a target back. One that is not out on loan is ignored, here and in Discard.
    void Destroy(AssetRef<RenderTexture> target);

    /// Frees a target that is not fit for the next user.
    void Discard(AssetRef<RenderTexture> target);

    /// Frees all that are waiting in the pool.
    void ClearUnUsed();

    void SetAntiAliasing(int level);

private:
    using Key = std::tuple<int, int, int>;
    using Targets = std::vector<AssetRef<RenderTexture>>;

    static constexpr std::size_t kMaxCountAKey = 2;

    int antiAliasing_ = 2;
    std::map<Key, Targets> unusedRenderTexture_;
    Targets usingRenderTexture_;
};

} // namespace lorimel
