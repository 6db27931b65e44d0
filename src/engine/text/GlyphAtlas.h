#pragma once

#include "engine/core/Signal.h"
#include "engine/render/CoverageTexture.h"
#include "engine/text/Font.h"

#include <map>
#include <tuple>

namespace lorimel {

/// One texture holding every glyph on screen, each drawn for the size at which it is seen. Glyphs are white, and
/// go through the same shader as sprites. When the texture is full a fresh one takes its place.
class GlyphAtlas {
public:
    struct Picture {
        /// Around the pen, in ems. Empty for a blank.
        Rect bounds;
        Rect uv;
    };

    static GlyphAtlas& Instance();

    /// The glyph swollen by `outlinePixels`. This may replace the texture, voiding the pictures given before.
    Picture Get(const Font& font, unsigned glyph, int pixelsPerEm, float outlinePixels);

    const AssetRef<Texture>& GetTexture();

    /// A plain white spot of the texture.
    Rect WhiteUv() const;

    /// Raised after the texture was replaced. Labels notice that by themselves.
    Signal<> textureRebuilt;

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int Side() const;
    void StartAfresh();
    Picture Store(const Coverage& coverage, int pixelsPerEm);
    Shelf* FindShelf(int width, int height);

    AssetRef<Texture> texture_;
    std::vector<Shelf> shelves_;
    std::map<std::tuple<const Font*, unsigned, int, int>, Picture> pictures_;
};

} // namespace lorimel
