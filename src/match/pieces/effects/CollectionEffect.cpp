#include "match/pieces/effects/CollectionEffect.h"

#include "engine/render/SpriteRenderer.h"
#include "match/board/content/ISlotContent.h"
#include "match/pieces/color/SetSpriteColor.h"

namespace lorimel {

void CollectionEffect::SetIcon(const AssetRef<Sprite>& sprite)
{
    if (icon_ && sprite)
        icon_->SetSprite(sprite);
}

void CollectionEffect::SetItem(const Handle<ISlotContent>& item, ItemColor color)
{
    const Handle<SpriteRenderer> source = item->IconRenderer;
    if (!source)
        return;
    const Handle<SetSpriteColor> painter = source->GetComponent<SetSpriteColor>();
    // A chip's own picture may be the hint of a power-up, which is not what the goal collects.
    const ItemColor shown = !IsPhysicalColor(color) && item->Colored() ? item->Colored()->GetColor() : color;
    const AssetRef<Sprite> painted = painter ? painter->GetSprite(shown) : nullptr;
    SetIcon(painted ? painted : source->GetSprite());
}

void CommonCollectionEffect::Initialize()
{
    CollectionEffect::Initialize();
    isUseSelfEffect = false;
}

} // namespace lorimel
