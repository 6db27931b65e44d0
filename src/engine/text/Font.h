#pragma once

#include "engine/text/Coverage.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

/// A typeface. Each is opened when first needed and stays for the rest of the run.
class Font {
public:
    /// Lengths are in ems, so that one shaping serves every size.
    struct Glyph {
        unsigned id = 0;
        /// Where its character starts in the shaped text.
        std::size_t offset = 0;
        float advance = 0;
        Vec2 shift{};
    };

    /// Throws when the font's file is missing.
    static const Font& Get(FontWeight weight);

    ~Font();

    /// This font or, when only that has the character, the fallback.
    const Font& For(char32_t character) const;

    /// The glyphs of a run of UTF-8, left to right, kerned.
    std::vector<Glyph> Shape(std::string_view text) const;
    Coverage Rasterise(unsigned glyph, int pixelsPerEm) const;

private:
    struct Faces;

    explicit Font(const std::string& file);
    bool Has(char32_t character) const;

    std::unique_ptr<Faces> faces_;
};

} // namespace lorimel
