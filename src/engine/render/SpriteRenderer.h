#pragma once

#include "engine/render/MaskInteraction.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace lorimel {

/// Shows a sprite around its pivot at the object's place.
class SpriteRenderer : public Renderer {
    LORIMEL_DESCRIBE(SpriteRenderer, Renderer, sprite_, color_, flipX_, flipY_, sliced_, size_, additive_,
                     maskInteraction_)

public:
    const AssetRef<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(AssetRef<Sprite> sprite) { sprite_ = std::move(sprite); }

    Color GetColor() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    /// A sliced sprite is stretched to `Size`, in world units, while its borders keep their width.
    bool IsSliced() const { return sliced_; }
    void SetSliced(bool sliced) { sliced_ = sliced; }
    Vec2 Size() const { return sliced_ || !sprite_ ? size_ : sprite_->Size(); }
    void SetSize(Vec2 size) { size_ = size; }

    /// Whether it adds light in place of covering what lies behind.
    bool IsAdditive() const { return additive_; }
    void SetAdditive(bool additive) { additive_ = additive; }

    MaskInteraction GetMaskInteraction() const { return maskInteraction_; }
    void SetMaskInteraction(MaskInteraction interaction) { maskInteraction_ = interaction; }

    Bounds LocalBounds() const override;
    void Draw(DrawList& list) override;

private:
    /// Runs backwards along a flipped axis.
    Rect LocalRect() const;

    AssetRef<Sprite> sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool sliced_ = false;
    Vec2 size_{1, 1};
    bool additive_ = false;
    MaskInteraction maskInteraction_ = MaskInteraction::None;
};

} // namespace lorimel
