/*
 * Converts textures and sprites to and from their stored bytes, refusing sizes and triangle
 * indices that later code could not use. Parsed pixels and texture names are views into the input.
 */
#include "engine/assets/PictureFormats.h"

#include <algorithm>

namespace lorimel {
namespace {

// Keeps a whole RGBA picture to 8192 * 8192 * 4 = 268,435,456 bytes, which still fits an int.
constexpr int kLargestSide = 8192;

} // namespace

StoredTexture StoredTexture::Parse(std::string_view bytes)
{
    StoredTexture stored = ParseHead(bytes);
    ByteReader reader(bytes.substr(kHeadSize));
    stored.pixels = reader.ReadText();
    return stored;
}

StoredTexture StoredTexture::ParseHead(std::string_view bytes)
{
    ByteReader reader(bytes);
    // Braced initialisers run from left to right, which keeps these reads in stored order.
    const StoredTexture stored{reader.Read<int>(), reader.Read<int>(), reader.Read<std::uint8_t>() != 0};
    if (stored.width < 1 || stored.height < 1 || stored.width > kLargestSide || stored.height > kLargestSide)
        throw AssetError("the picture has an impossible size");
    return stored;
}

std::string StoredTexture::Serialize() const
{
    ByteWriter writer;
    writer.Write(width);
    writer.Write(height);
    writer.Write<std::uint8_t>(repeats);
    writer.WriteText(pixels);
    return writer.Take();
}

StoredSprite StoredSprite::Parse(std::string_view bytes)
{
    ByteReader reader(bytes);
    StoredSprite stored{reader.ReadText(), reader.Read<Geometry>()};
    // The outline is optional, and its absence is marked only by the bytes ending here.
    if (reader.Rest().empty())
        return stored;
    stored.outline = reader.ReadArray<std::array<float, 2>>();
    stored.triangles = reader.ReadArray<std::uint16_t>();
    // With 4 points, indices 0 to 3 pass and 4 throws.
    if (stored.triangles.size() % 3 != 0 ||
        std::ranges::any_of(stored.triangles, [&](auto index) { return index >= stored.outline.size(); }))
        throw AssetError("the sprite's outline has a broken triangle");
    return stored;
}

std::string StoredSprite::Serialize() const
{
    ByteWriter writer;
    writer.WriteText(texture);
    writer.Write(geometry);
    // Without an outline the triangles are left out too, as they would have no points.
    if (!outline.empty()) {
        writer.WriteArray(outline);
        writer.WriteArray(triangles);
    }
    return writer.Take();
}

} // namespace lorimel
