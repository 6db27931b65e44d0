#pragma once

#include "engine/object/Asset.h"
#include "match/pieces/strikes/NodeEffect.h"

namespace lorimel {

class ISlotContent;
class Sprite;
class SpriteRenderer;

/// The icon that flies from a destroyed piece to its goal's counter. It waits for its maker to call Play.
class CollectionEffect : public NodeEffect {
    LORIMEL_DESCRIBE(CollectionEffect, NodeEffect, icon_)

public:
    /// Without a sprite, the icon stays as it is.
    void SetIcon(const AssetRef<Sprite>& sprite);

    /// Takes the look of the piece: its picture for `color` if that is a chip colour, and else the one that it shows.
    virtual void SetItem(const Handle<ISlotContent>& item, ItemColor color);

protected:
    Handle<SpriteRenderer> icon_;

private:
    void OnStart() override {}
};

/// Keeps the icon of its template, whatever the piece.
class CollectionEffectNormal : public CollectionEffect {
public:
    void SetItem(const Handle<ISlotContent>&, ItemColor) override {}
};

/// For what a trigger block gives up.
class CollectionEffectTrigger final : public CollectionEffectNormal {};

/// Always flies by the board's collection path.
class CommonCollectionEffect final : public CollectionEffect {
public:
    void Initialize() override;
};

} // namespace lorimel
