#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lorimel {

/// What particles and trails share: a sprite, a clock, and a place both in the world and in the UI.
///
/// Under a canvas, a unit of an effect is 100 canvas units, as it is for sprites, so one template serves both. There
/// it is drawn in its place among the graphics, masked and faded with them, unless it has a sorting order of its own.
class EffectRenderer : public Renderer {
    LORIMEL_DESCRIBE(EffectRenderer, Renderer, sprite_, additive_, unscaled_, alpha_)

public:
    void SetSprite(AssetRef<Sprite> sprite) { sprite_ = std::move(sprite); }

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(DrawList& list) override { DrawFaded(list, 1); }

    /// For the canvas that it lies in.
    bool DrawsWithCanvas() const;
    void DrawFaded(DrawList& list, float alpha);

protected:
    /// The list's transform is the world's.
    virtual void DrawEffect(DrawList& list, float alpha) = 0;

    const AssetRef<Sprite>& GetSprite() const { return sprite_; }
    /// Its own share of the alpha that it is drawn with.
    float OwnAlpha() const { return alpha_; }
    Paint PaintWith(const AssetRef<Sprite>& sprite) const;
    double Now() const;

    /// From the effect's units to the world's.
    Mat4 EffectToWorld() const;

private:
    bool IsInCanvas() const;

    AssetRef<Sprite> sprite_;
    bool additive_ = false;
    bool unscaled_ = false;
    float alpha_ = 1;

    /// Asked by each camera and in each drawing, and so kept for the revision of the tree that it was found in.
    mutable bool inCanvas_ = false;
    mutable std::optional<std::uint64_t> inCanvasAt_;
};

} // namespace lorimel
