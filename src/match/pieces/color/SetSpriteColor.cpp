/*
 * Puts a chip colour on whichever renderer the painter's target names. The action picks the way: a
 * tint goes through the table of real colours, a sprite through the painter's own list. Painters
 * work alone, so one tree can mix both ways.
 */
#include "match/pieces/color/SetSpriteColor.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Image.h"

namespace lorimel {

void SetSpriteColor::PaintTree(const SceneObject& tree, ItemColor color)
{
    for (const Handle<SetSpriteColor>& painter : tree.GetComponentsInChildren<SetSpriteColor>(Search::IncludeInactive))
        painter->SetColor(color);
}

void SetSpriteColor::SetColor(ItemColor itemColor, bool changeAlpha)
{
    if (action == Action::ChangeColor)
        Tint(RealColors::Get(itemColor), changeAlpha);
    else if (const AssetRef<Sprite> sprite = GetSprite(itemColor))
        Show(sprite);
}

// The first entry for the colour wins if the list holds it twice.
AssetRef<Sprite> SetSpriteColor::GetSprite(ItemColor color) const
{
    const auto entry = std::ranges::find(sprites, color, &SpriteInfo::color);
    return action == Action::ChangeSprite && entry != sprites.end() ? entry->sprite : nullptr;
}

void SetSpriteColor::Tint(Color tint, bool changeAlpha)
{
    // Keeps the present alpha unless told otherwise: a renderer faded to 0.4 stays at 0.4 under an
    // opaque tint.
    const auto over = [&](Color present) { return changeAlpha ? tint : tint.WithAlpha(present.a); };
    switch (target) {
    case Target::Sprite:
        if (const auto renderer = GetComponent<SpriteRenderer>())
            renderer->SetColor(over(renderer->GetColor()));
        break;
    case Target::Image:
    case Target::Text:
        // Images and texts are both reached through their common base, Graphic.
        if (const auto graphic = GetComponent<Graphic>())
            graphic->SetColor(over(graphic->GetColor()));
        break;
    case Target::ParticleSystem:
        if (const auto particles = GetComponent<ParticleSystem>())
            particles->SetStartColor(over(particles->StartColor()));
        break;
    case Target::TrailRenderer:
        if (const auto trail = GetComponent<TrailRenderer>()) {
            trail->SetStartColor(over(trail->StartColor()));
            // The end copies the start as just painted, so the trail has one colour and one alpha
            // throughout; an end that faded out by its own alpha loses that.
            trail->SetEndColor(trail->StartColor());
        }
        break;
    }
}

// Only the Sprite and Image targets can show a sprite; for the others this does nothing.
void SetSpriteColor::Show(const AssetRef<Sprite>& sprite)
{
    if (const auto renderer = GetComponent<SpriteRenderer>(); renderer && target == Target::Sprite)
        renderer->SetSprite(sprite);
    else if (const auto image = GetComponent<Image>(); image && target == Target::Image)
        image->SetSprite(sprite);
}

} // namespace lorimel
