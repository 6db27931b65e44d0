#pragma once

#include "engine/object/Component.h"
#include "framework/render/SpriteInfo.h"

namespace lorimel {

/// Shows a chip colour on a renderer of its object, as a tint or by the sprite drawn for that colour.
class SetSpriteColor final : public Component {
    LORIMEL_DESCRIBE(SetSpriteColor, Component, target, action, sprites)

public:
    enum class Target { Sprite, Image, Text, ParticleSystem, TrailRenderer };
    enum class Action { ChangeColor, ChangeSprite };

    /// Paints every painter of the tree, inactive ones too, and leaves their alpha alone.
    static void PaintTree(const SceneObject& tree, ItemColor color);

    /// Changes nothing when the renderer, or the sprite for that colour, is missing.
    void SetColor(ItemColor itemColor, bool changeAlpha = false);

    /// Empty for a painter that tints.
    AssetRef<Sprite> GetSprite(ItemColor color) const;

    Target target = Target::Sprite;
    Action action = Action::ChangeColor;
    std::vector<SpriteInfo> sprites;

private:
    void Tint(Color tint, bool changeAlpha);
    void Show(const AssetRef<Sprite>& sprite);
};

LORIMEL_ENUM(SetSpriteColor::Target, Sprite, Image, Text, ParticleSystem, TrailRenderer)
LORIMEL_ENUM(SetSpriteColor::Action, ChangeColor, ChangeSprite)

} // namespace lorimel
