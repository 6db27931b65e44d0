#pragma once

#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <string_view>

namespace lorimel {

/// Named sprites that share a few textures, so that they are drawn together.
class SpriteAtlas final : public Asset {
public:
    using SpriteMap = std::map<std::string, AssetRef<Sprite>, std::less<>>;

    void Add(std::string name, AssetRef<Sprite> sprite) { sprites_[std::move(name)] = std::move(sprite); }

    /// Nothing when the atlas has no sprite of that name.
    AssetRef<Sprite> GetSprite(std::string_view name) const
    {
        const auto found = sprites_.find(name);
        return found == sprites_.end() ? nullptr : found->second;
    }

    const SpriteMap& Sprites() const { return sprites_; }

private:
    SpriteMap sprites_;
};

} // namespace lorimel
