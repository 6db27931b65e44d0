/*
 * Draws a sprite around its pivot, plain or sliced, with bounds taken from the same rectangle as
 * the drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"

namespace lorimel {

Bounds SpriteRenderer::LocalBounds() const
{
    Bounds bounds;
    if (sprite_) {
        bounds.Include(Vec3{LocalRect().Min(), 0});
        bounds.Include(Vec3{LocalRect().Max(), 0});
    }
    return bounds;
}

void SpriteRenderer::Draw(DrawList& list)
{
    // `LocalRect` reads the sprite's pivot, so a missing sprite must stop here.
    if (!sprite_ || color_.a <= 0)
        return;
    Paint paint = PaintOf();
    // Overrides the material's own blend.
    if (additive_)
        paint.blend = Blend::Additive;

    list.SetMaskInteraction(maskInteraction_);
    list.SetTransform(Owner().LocalToWorld());
    if (sliced_)
        list.AddSlicedSprite(*sprite_, LocalRect(), 1 / sprite_->PixelsPerUnit(), color_, paint);
    else
        list.AddSprite(*sprite_, LocalRect(), color_, paint);
}

Rect SpriteRenderer::LocalRect() const
{
    // Flipping negates the size, and the corner follows. Width 2 with pivot 0.25 runs from -0.5 to
    // 1.5; flipped, from 0.5 to -1.5.
    const Vec2 size = Size() * Vec2{flipX_ ? -1 : 1, flipY_ ? -1 : 1};
    const Vec2 corner = -sprite_->Pivot() * size;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace lorimel
