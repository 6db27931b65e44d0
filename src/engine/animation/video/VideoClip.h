#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace lorimel {

/// A film made of pictures that drift and dissolve into each other.
class VideoClip final : public Asset {
    LORIMEL_DESCRIBE(VideoClip, void, width, height, bleed, dissolve, sound, shots)

public:
    /// A picture that fills the frame, and holds the bleed around it.
    struct Shot {
        AssetRef<Sprite> sprite;
        float seconds = 3;
        /// At the start and at the end; 1 just covers the frame, or shows all of it on a screen of another shape.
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

    /// The frame: what the film is made for, and what every screen shows whole.
    int width = 1334;
    int height = 750;
    /// How far the pictures reach beyond the frame on either side, to fill screens that are wider or narrower.
    Vec2 bleed{0, 0};
    /// Seconds that each shot takes to appear over the one before.
    float dissolve = 0.6f;
    AssetRef<AudioClip> sound;
    std::vector<Shot> shots;
};

} // namespace lorimel
