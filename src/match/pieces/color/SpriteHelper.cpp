/*
 * Switches a chip's picture between a given sprite and the one for its colour.
 */
#include "match/pieces/color/SpriteHelper.h"

#include "engine/render/SpriteRenderer.h"
#include "match/board/content/Roles.h"
#include "match/pieces/color/SetSpriteColor.h"

namespace lorimel {

void SpriteHelper::SetTeture(const AssetRef<Sprite>& sprite)
{
    if (sprite) {
        GetComponent<SpriteRenderer>()->SetSprite(sprite);
        return;
    }
    const Handle<IColored> piece = Owner().GetComponentInParent<IColored>();
    // The painter brings the picture back only if it changes sprites; one that tints would leave
    // the hint's sprite in place.
    if (const auto painter = GetComponent<SetSpriteColor>(); piece && painter)
        painter->SetColor(piece->GetColor());
}

} // namespace lorimel
