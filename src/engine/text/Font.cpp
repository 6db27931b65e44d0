/*
 * Turns text into positioned glyphs with HarfBuzz and glyphs into coverage pictures with FreeType.
 * Each font opens its file in both libraries, so the glyph numbers that Shape returns are the ones
 * that Rasterise takes. Shape measures in ems, independent of pixel size, while Rasterise is given
 * the size. Get and For hand out shared fonts that are never freed, so their references stay
 * valid.
 */
#include "engine/text/Font.h"

#include "engine/text/FontFiles.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <filesystem>
#include <stdexcept>

namespace lorimel {

namespace {

/// Off, so that a caret can stand between any two letters.
constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

// The deleter is a type without state, so each C resource is released by its own function at no
// cost in size.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* resource) { Release(resource); })>;

FT_Library Rasteriser()
{
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library) != 0)
        throw std::runtime_error("cannot start FreeType");
    return library;
}

} // namespace

struct Font::Faces {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Font::Font(const std::string& file) : faces_(std::make_unique<Faces>())
{
    FT_Face outlines = nullptr;
    if (FT_New_Face(Rasteriser(), file.c_str(), 0, &outlines) != 0)
        throw std::runtime_error("cannot open the font " + file);
    faces_->outlines.reset(outlines);

    const Owned<hb_blob_t, hb_blob_destroy> blob{hb_blob_create_from_file(file.c_str())};
    const Owned<hb_face_t, hb_face_destroy> face{hb_face_create(blob.get(), 0)};
    // HarfBuzz counts references: the font keeps the face, and the face the blob, after the local
    // owners let go.
    faces_->shaper.reset(hb_font_create(face.get()));
}

// Defined here because Faces is complete only in this file.
Font::~Font() = default;

const Font& Font::Get(FontWeight weight)
{
    static std::array<const Font*, static_cast<int>(FontWeight::Black) + 1> fonts{};
    const Font*& font = fonts.at(static_cast<int>(weight));
    // If opening throws, the slot stays null and the next call tries again.
    if (!font)
        font = new Font(FontFileOfWeight(EnumName(weight)));
    return *font;
}

const Font& Font::For(char32_t character) const
{
    // Control characters have no glyph to look for, so they stay with this font.
    if (character < U' ' || Has(character))
        return *this;
    // Looked up once; if the file is absent then, there is no fallback for the rest of the run.
    static const Font* const fallback =
        std::filesystem::exists(kFallbackFontFile) ? new Font(kFallbackFontFile) : nullptr;
    return fallback && fallback->Has(character) ? *fallback : *this;
}

bool Font::Has(char32_t character) const
{
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(faces_->shaper.get(), character, &glyph);
}

std::vector<Font::Glyph> Font::Shape(std::string_view text) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    // Fills in just what is still unset, here the script, so the direction and language above
    // hold.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(faces_->shaper.get(), buffer.get(), &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float em = faces_->outlines->units_per_EM;
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& at = positions[i];
        // Positions come in font units: an advance of 500 in a font of 1000 units per em becomes
        // 0.5. The cluster is the byte offset in the UTF-8 text that the glyph came from.
        glyphs.push_back(
            {infos[i].codepoint, infos[i].cluster, at.x_advance / em, Vec2(at.x_offset, at.y_offset) / em});
    }
    return glyphs;
}

Coverage Font::Rasterise(unsigned glyph, int pixelsPerEm) const
{
    FT_Face face = faces_->outlines.get();
    // Changes the face's size and its single glyph slot although the method is const, so the
    // pixels must be copied out before the next load. On failure the coverage is empty.
    if (FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    const int rows = static_cast<int>(bitmap.rows);
    // FreeType gives the top row's height above the baseline: a top of 10 with 12 rows puts the
    // bottom at -2.
    Coverage coverage{face->glyph->bitmap_left, face->glyph->bitmap_top - rows, static_cast<int>(bitmap.width), rows};
    for (int row = rows - 1; row >= 0; --row) {
        // FreeType's rows run from the top and may be padded, so they are read in reverse, by
        // pitch, and cut to the width.
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), start, start + bitmap.width);
    }
    return coverage;
}

} // namespace lorimel
