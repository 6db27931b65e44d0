/// A named stretch of levels.
#pragma once

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <string>

namespace lorimel {

// Plain reflected data with no base type, so unlike the table rows it has no `id`; its numbers
// start at 0.
struct EpisodeInfo {
    std::string name;
    int episodeNumber = 0;
    int startLevel = 0;
    int endLevel = 0;
    AssetRef<Sprite> image;

    LORIMEL_DESCRIBE(EpisodeInfo, void, name, episodeNumber, startLevel, endLevel, image)
};

} // namespace lorimel
