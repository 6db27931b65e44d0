#pragma once

#include "engine/object/Listed.h"
#include "engine/render/Sprite.h"

namespace lorimel {

/// An unseen shape that shows or hides the sprites that ask for it by their mask interaction. All running masks
/// together make one shape, whatever their layers.
class SpriteMask final : public Listed<SpriteMask> {
    LORIMEL_DESCRIBE(SpriteMask, Component, sprite_, alphaCutoff_)

public:
    const AssetRef<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(AssetRef<Sprite> sprite) { sprite_ = std::move(sprite); }

    /// The sprite's alpha at the edge of the shape.
    float AlphaCutoff() const { return alphaCutoff_; }
    void SetAlphaCutoff(float cutoff) { alphaCutoff_ = cutoff; }

private:
    AssetRef<Sprite> sprite_;
    float alphaCutoff_ = 0.5f;
};

} // namespace lorimel
