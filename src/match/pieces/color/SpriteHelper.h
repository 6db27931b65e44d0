#pragma once

#include "engine/object/Asset.h"
#include "engine/object/Component.h"

namespace lorimel {

class Sprite;

/// Swaps a chip's picture for one that hints at the power-up that its group would make.
class SpriteHelper final : public Component {
public:
    /// Without a sprite, it goes back to the picture for the chip's colour.
    void SetTeture(const AssetRef<Sprite>& sprite = {});
};

} // namespace lorimel
