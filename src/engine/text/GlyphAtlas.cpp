/*
 * Packs rasterised glyphs into one coverage texture and remembers where each landed. A request is
 * answered from the map when font, glyph, size and outline match; otherwise the glyph is drawn,
 * grown by its outline and put on a shelf, a row for glyphs of similar height. When no shelf has
 * room, a larger or emptied texture takes over, the map is cleared and the signal raised, so
 * pictures must then be fetched again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Immortal.h"

namespace lorimel {

namespace {

/// It starts small, which the first frame gains from, and doubles whenever it is full.
constexpr int kFirstSide = 512;
constexpr int kLargestSide = 2048;
constexpr int kWhiteSide = 4;
constexpr int kShelfStep = 8;
constexpr float kOutlineStepsPerPixel = 4;

/// The clear rim of a glyph. Its inner half is drawn, so that edges fade out inside the quad.
constexpr int kRim = 2;
constexpr int kDrawnRim = 1;

} // namespace

GlyphAtlas& GlyphAtlas::Instance()
{
    return Immortal<GlyphAtlas>();
}

const AssetRef<Texture>& GlyphAtlas::GetTexture()
{
    if (!texture_)
        StartAfresh();
    return texture_;
}

Rect GlyphAtlas::WhiteUv() const
{
    // The centre of the white square, without extent, so that filtering can't mix in a neighbour:
    // 2 / 512 at the first size.
    const float middle = kWhiteSide / 2.0f / static_cast<float>(Side());
    return {middle, middle, 0, 0};
}

GlyphAtlas::Picture GlyphAtlas::Get(const Font& font, unsigned glyph, int pixelsPerEm, float outlinePixels)
{
    // Quarter pixels let nearly equal outlines share an entry: 1.3 becomes 5 steps, drawn as 1.25.
    const int outlineSteps = RoundToInt(outlinePixels * kOutlineStepsPerPixel);
    const std::tuple key{&font, glyph, pixelsPerEm, outlineSteps};
    if (const auto known = pictures_.find(key); known != pictures_.end())
        return known->second;
    // Store may clear the map, so the entry is added only after it returns.
    const Picture picture =
        Store(font.Rasterise(glyph, pixelsPerEm).Grown(outlineSteps / kOutlineStepsPerPixel), pixelsPerEm);
    return pictures_[key] = picture;
}

int GlyphAtlas::Side() const
{
    return texture_ ? texture_->Width() : kFirstSide;
}

void GlyphAtlas::StartAfresh()
{
    const int side = texture_ ? std::min(2 * Side(), kLargestSide) : kFirstSide;
    const auto texture = MakeAsset<CoverageTexture>(side, side, MemoryLedger::Owner::Glyphs);
    texture->SetName("Glyphs");
    constexpr std::uint8_t kCovered = 255;
    texture->SetCoverage(0, 0, kWhiteSide, kWhiteSide, std::vector<std::uint8_t>(kWhiteSide * kWhiteSide, kCovered));
    texture_ = texture;
    shelves_ = {{0, kShelfStep, kWhiteSide}};
    pictures_.clear();
}

GlyphAtlas::Picture GlyphAtlas::Store(const Coverage& coverage, int pixelsPerEm)
{
    const int width = coverage.width + 2 * kRim;
    const int height = coverage.height + 2 * kRim;
    // Anything above half the largest side stays blank, which also guarantees that the loop below
    // ends.
    if (coverage.values.empty() || std::max(width, height) > kLargestSide / 2)
        return {};
    // Makes sure there is a first shelf, which FindShelf relies on.
    GetTexture();
    Shelf* shelf = FindShelf(width, height);
    while (!shelf) {
        StartAfresh();
        textureRebuilt.Raise();
        shelf = FindShelf(width, height);
    }
    const int x = std::exchange(shelf->used, shelf->used + width) + kRim;
    const int y = shelf->y + kRim;

    static_cast<CoverageTexture&>(*texture_).SetCoverage(x, y, coverage.width, coverage.height, coverage.values);

    // Serves both the bounds in ems and the texture coordinates. A glyph 10 pixels wide at x 6
    // spans 5 to 17.
    const auto drawnArea = [&](Vec2 corner, float unit) {
        const Vec2 size(coverage.width, coverage.height);
        return Rect::FromCorners((corner - Vec2{kDrawnRim}) / unit, (corner + size + Vec2{kDrawnRim}) / unit);
    };
    return {drawnArea({coverage.left, coverage.bottom}, pixelsPerEm), drawnArea({x, y}, Side())};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height)
{
    // Rounded up to a whole step, 13 to 16, so that glyphs of nearly equal height share a shelf.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == height && shelf.used + width <= Side())
            return &shelf;
    }
    const int top = shelves_.back().y + shelves_.back().height;
    return width <= Side() && top + height <= Side() ? &shelves_.emplace_back(Shelf{top, height, 0}) : nullptr;
}

} // namespace lorimel
