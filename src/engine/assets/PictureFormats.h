/// The stored forms of textures, sprites and atlases. An atlas is the paths of its sprites, one text after another.
#pragma once

#include "engine/assets/Bytes.h"

#include <array>
#include <vector>

namespace lorimel {

inline constexpr const char* kTextureKind = "texture";
inline constexpr const char* kSpriteKind = "sprite";
inline constexpr const char* kAtlasKind = "atlas";

struct StoredTexture {
    /// The bytes before the pixels: the size and the wrap, which are all that a texture needs until it is drawn.
    static constexpr std::size_t kHeadSize = 2 * sizeof(int) + sizeof(std::uint8_t);

    static StoredTexture Parse(std::string_view bytes);
    /// The size and the wrap from the first `kHeadSize` bytes, without the pixels.
    static StoredTexture ParseHead(std::string_view bytes);
    std::string Serialize() const;

    int width = 0;
    int height = 0;
    bool repeats = false;
    /// As PixelCodec writes them, bottom row first.
    std::string_view pixels;
};

struct StoredSprite {
    struct Geometry {
        /// In pixels, from the texture's bottom left.
        int x;
        int y;
        int width;
        int height;
        /// Pixels per canvas unit.
        float scale;
        std::array<float, 2> pivot;
        /// Left, bottom, right and top, in canvas units.
        std::array<float, 4> border;
    };

    static StoredSprite Parse(std::string_view bytes);
    std::string Serialize() const;

    std::string_view texture;
    Geometry geometry;
    /// Where it shows, when that is much less than its rectangle: points from (0, 0) at its bottom left to (1, 1) at
    /// its top right, and three of them a triangle. Sprites stored without them show all of their rectangle.
    std::vector<std::array<float, 2>> outline;
    std::vector<std::uint16_t> triangles;
};

} // namespace lorimel
