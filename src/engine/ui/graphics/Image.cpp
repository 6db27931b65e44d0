/*
 * Turns an image's settings into calls on ImageShapes, for drawing and for hit tests alike. Both
 * take the same picture rectangle and the same slicing, so a tap on a stretched picture is tested
 * against what shows there. Slicing is decided in one place, IsSliced, which also steers the size
 * asked of a layout.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/ImageShapes.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

namespace {

constexpr float kFullTurn = 360;

Rect FilledPart(FillMethod method, float amount)
{
    switch (method) {
    case FillMethod::Left:
        return {1 - amount, 0, amount, 1};
    case FillMethod::Up:
        return {0, 0, 1, amount};
    case FillMethod::Down:
        return {0, 1 - amount, 1, amount};
    // Right, and also the round methods, which come here only with an amount of 1 and so get the
    // whole rectangle.
    default:
        return {0, 0, amount, 1};
    }
}

} // namespace

void Image::SetSprite(const AssetRef<Sprite>& sprite)
{
    if (Change(sprite_, sprite))
        Layout::MarkDirty(Owner());
}

std::optional<Vec2> Image::NativeSize() const
{
    return sprite_ ? std::optional{sprite_->NativeSize()} : std::nullopt;
}

bool Image::HasFixedShape() const
{
    return sprite_ && !IsSliced() && type_ != ImageType::Tiled && !keepAspect_;
}

float Image::PreferredSize(int axis) const
{
    // A sliced or tiled picture suits any size, so it asks for no room of its own.
    return IsSliced() || type_ == ImageType::Tiled ? 0 : Graphic::PreferredSize(axis);
}

bool Image::IsSolidAt(Vec2 localPoint) const
{
    if (hitAlpha_ <= 0 || !sprite_)
        return true;
    // With a hit alpha set, the margins left by a kept aspect let taps through.
    const Rect rect = PictureRect(GetRectTransform().GetRect());
    ImageShapes shapes{sprite_.Get(), rect};
    if (IsSliced())
        shapes.Slice(borderScale_);
    return rect.Contains(localPoint) && sprite_->AlphaAt(shapes.SpritePointAt(localPoint)) >= hitAlpha_;
}

void Image::BuildMesh(UiMesh& mesh, Rect rect, Color color)
{
    if (rect.IsEmpty())
        return;
    ImageShapes shapes{sprite_.Get(), PictureRect(rect), color};
    if (IsSliced())
        shapes.Slice(borderScale_);

    // For other types the amount counts as 1, so a stored fill amount has no effect on them.
    const float amount = type_ == ImageType::Filled ? Clamp01(fillAmount_) : 1;
    if (type_ == ImageType::Tiled && sprite_)
        shapes.AddTiled(mesh, sprite_->NativeSize() * borderScale_);
    else if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Clockwise)
        shapes.AddSector(mesh, fillStart_, amount * kFullTurn);
    else if (type_ == ImageType::Filled && fillMethod_ == FillMethod::Anticlockwise)
        shapes.AddSector(mesh, fillStart_, -amount * kFullTurn);
    else
        shapes.AddStretched(mesh, FilledPart(fillMethod_, amount), fillCenter_ || !IsSliced());
}

bool Image::IsSliced() const
{
    // A filled image with borders is sliced too: the fill then uncovers the borders instead of
    // squeezing them.
    return (type_ == ImageType::Sliced || type_ == ImageType::Filled) && !keepAspect_ && sprite_ &&
           sprite_->HasBorder();
}

Rect Image::PictureRect(Rect rect) const
{
    if (!keepAspect_ || !sprite_)
        return rect;
    // The smaller ratio wins: a 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4, and
    // is shown centred at 200 by 100.
    const Vec2 ratio = rect.Size() / sprite_->NativeSize();
    const Vec2 half = sprite_->NativeSize() * std::min(ratio.x, ratio.y) / 2.0f;
    return Rect::FromCorners(rect.Center() - half, rect.Center() + half);
}

} // namespace lorimel
