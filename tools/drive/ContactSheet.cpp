/*
 * Shrinks parts of the screen into tiles as they come, then lays them out in a grid with gaps and
 * starts afresh. The first tile after each start fixes the size of the rest, which lets the grid
 * be worked out from that one tile.
 */
#include "drive/ContactSheet.h"

#include "drive/Driver.h"
#include "engine/render/Texture.h"

namespace lorimel::drive {

void ContactSheet::Add(const Texture& screen, Rect area)
{
    const int left = RoundToInt(area.x * static_cast<float>(screen.Width()));
    const int bottom = RoundToInt(area.y * static_cast<float>(screen.Height()));
    Tile tile;
    // Whole blocks count: 541 pixels give 541 / 3 = 180, and the last one is dropped. Of a later
    // area just the corner is used, so one smaller than the first is read beyond its own edges.
    tile.width =
        tiles_.empty() ? RoundToInt(area.width * static_cast<float>(screen.Width())) / kShrink : tiles_.front().width;
    tile.height = tiles_.empty() ? RoundToInt(area.height * static_cast<float>(screen.Height())) / kShrink
                                 : tiles_.front().height;
    // Thrown before the tile is kept, so a failed first picture does not fix the size.
    if (tile.width < 1 || tile.height < 1)
        throw Failure("that part of the screen is empty");

    // Each pixel is the mean of the block that it stands for, so that thin lines do not flicker away.
    tile.pixels.reserve(static_cast<std::size_t>(tile.width) * static_cast<std::size_t>(tile.height));
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x) {
            Vec4 sum{};
            for (int dy = 0; dy < kShrink; ++dy) {
                for (int dx = 0; dx < kShrink; ++dx)
                    sum += ToVector(screen.GetPixel(left + x * kShrink + dx, bottom + y * kShrink + dy));
            }
            Color32 mean{ToColor(sum / static_cast<float>(kShrink * kShrink))};
            // Opaque, whatever alpha the screen had.
            mean.a = 255;
            tile.pixels.push_back(mean);
        }
    }
    tiles_.push_back(std::move(tile));
}

AssetRef<Texture> ContactSheet::TakePicture(int columns)
{
    if (tiles_.empty())
        throw Failure("the contact sheet is empty");
    const int count = static_cast<int>(tiles_.size());
    // Rounds up, so 7 tiles in 3 columns take (7 + 2) / 3 = 3 rows. `columns` must be at least 1.
    const int rows = (count + columns - 1) / columns;
    const int tileWidth = tiles_.front().width;
    const int tileHeight = tiles_.front().height;
    const int width = columns * (tileWidth + kGap) + kGap;
    const int height = rows * (tileHeight + kGap) + kGap;

    auto picture =
        MakeAsset<Texture>(width, height, std::vector<Color32>(static_cast<std::size_t>(width) * height, kBackground));
    for (int index = 0; index < count; ++index) {
        const int column = index % columns;
        // Texture rows count from the bottom, so the order is turned over: of 3 rows, tile 0 goes
        // to row 2, at the top, and tile 6 to row 0. Cells left over keep the background.
        const int row = rows - 1 - index / columns;
        picture->SetPixels(kGap + column * (tileWidth + kGap), kGap + row * (tileHeight + kGap), tileWidth, tileHeight,
                           std::span<const Color32>{tiles_[index].pixels});
    }
    tiles_.clear();
    return picture;
}

} // namespace lorimel::drive
