#pragma once

#include "framework/assets/AssetLoaderUtils.h"

namespace lorimel {

/// A chapter's house or a room's picture, by the name that its table row gives.
inline AssetRef<Sprite> MapPicture(const std::string& name)
{
    return AssetLoaderUtils::Instance().GetSpriteFromAtals("LevelSelectionWorld/LevelSelectionWorld", name);
}

} // namespace lorimel
