#pragma once

#include "engine/render/Sprite.h"
#include "match/board/ItemColor.h"

namespace lorimel {

/// The picture for one chip colour.
struct SpriteInfo {
    LORIMEL_DESCRIBE(SpriteInfo, void, color, sprite)

    ItemColor color = ItemColor::Red;
    AssetRef<Sprite> sprite;
};

} // namespace lorimel
