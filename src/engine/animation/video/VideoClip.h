#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace lorimel {

/// A film made of pictures that drift and dissolve into each other.
class VideoClip final : public Asset {
    LORIMEL_DESCRIBE(VideoClip, void, width, height, dissolve, sound, shots)

public:
    /// A picture that fills the frame.
    struct Shot {
        AssetRef<Sprite> sprite;
        float seconds = 3;
        /// At the start and at the end; 1 just covers the frame.
        Vec2 zoom{1, 1};
        /// Which part shows at the start and at the end, from -1 (left, bottom) to 1.
        Vec2 from{0, 0};
        Vec2 to{0, 0};

        LORIMEL_DESCRIBE(Shot, void, sprite, seconds, zoom, from, to)
    };

    /// In seconds.
    float Length() const
    {
        float length = 0;
        for (const Shot& shot : shots)
            length += shot.seconds;
        return length;
    }

    int width = 1334;
    int height = 750;
    /// Seconds that each shot takes to appear over the one before.
    float dissolve = 0.6f;
    AssetRef<AudioClip> sound;
    std::vector<Shot> shots;
};

} // namespace lorimel
