#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace lorimel {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };
LORIMEL_ENUM(ImageType, Simple, Sliced, Tiled, Filled)

/// The way in which a filled image grows as its amount rises.
enum class FillMethod { Right, Left, Up, Down, Clockwise, Anticlockwise };
LORIMEL_ENUM(FillMethod, Right, Left, Up, Down, Clockwise, Anticlockwise)

/// Shows a sprite or, without one, a plain rectangle of its colour.
class Image final : public Graphic {
    LORIMEL_DESCRIBE(Image, Graphic, sprite_, type_, keepAspect_, borderScale_, fillCenter_, fillMethod_, fillAmount_,
                     fillStart_, hitAlpha_)

public:
    const AssetRef<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(const AssetRef<Sprite>& sprite);

    /// `Sliced`, the default, is the same as `Simple` for a sprite without borders.
    ImageType GetType() const { return type_; }
    void SetType(ImageType type) { Change(type_, type); }

    /// The sprite is fitted inside the rectangle rather than stretched over it.
    bool KeepsAspect() const { return keepAspect_; }
    void SetKeepsAspect(bool keep) { Change(keepAspect_, keep); }

    /// From 0 to 1. It shows only while the type is `Filled`.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { Change(fillAmount_, Clamp01(amount)); }
    void SetFillMethod(FillMethod method) { Change(fillMethod_, method); }

    /// Taps pass through where the sprite is more transparent than this.
    void SetHitAlpha(float alpha) { hitAlpha_ = alpha; }

    std::optional<Vec2> NativeSize() const override;
    bool HasFixedShape() const override;
    float PreferredSize(int axis) const override;
    bool IsSolidAt(Vec2 localPoint) const override;

private:
    void BuildMesh(UiMesh& mesh, Rect rect, Color color) override;

    bool IsSliced() const;
    Rect PictureRect(Rect rect) const;

    AssetRef<Sprite> sprite_;
    ImageType type_ = ImageType::Sliced;
    bool keepAspect_ = false;
    /// Enlarges the borders of a sliced sprite, and the tiles of a tiled one.
    float borderScale_ = 1;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Right;
    float fillAmount_ = 1;
    /// Where a round fill starts, in degrees clockwise from the top.
    float fillStart_ = 0;
    float hitAlpha_ = 0;
};

} // namespace lorimel
