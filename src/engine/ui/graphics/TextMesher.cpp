/*
 * Places the glyphs of laid-out text once, in the constructor, and paints them as textured quads
 * in AddTo. A glyph that is not blank and whose middle lies in the window becomes an entry with
 * its pen, its size and the matrix that bends it onto the arc. AddLayer walks these entries for
 * shadow, outline and fill, taking letters from the shared GlyphAtlas, and AddSprite puts inline
 * pictures on top. The mesher refers to the caller's text and look and points at the text's
 * glyphs, so both must outlive it.
 */
#include "engine/ui/graphics/TextMesher.h"

#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"

#include <glm/gtc/matrix_transform.hpp>

namespace lorimel {

namespace {

/// The middle of a line above its baseline, in ems.
constexpr float kMiddle = TextLayout::kAscent - TextLayout::kLineHeight / 2;

/// Small glyphs are drawn finer than the screen, which keeps them crisp between pixels.
constexpr float kOversampling = 1.5f;
constexpr float kLargestOversampled = 64;
constexpr int kSmallestEm = 6;
constexpr int kLargestEm = 320;

// Sizes below 64 are raised by half, but not past 64, and larger ones stay as they are: 20 gives
// 30, 50 gives 64 and 100 gives 100.
int RasterSize(float pixelsPerEm)
{
    const float fine = std::max(pixelsPerEm, std::min(pixelsPerEm * kOversampling, kLargestOversampled));
    return std::clamp(RoundToInt(fine), kSmallestEm, kLargestEm);
}

Mat4 OntoArc(const TextArc& arc, Vec2 middle, float progress)
{
    // The matrices work from the right: the glyph's middle first moves to the top of the circle,
    // then turns with it about the origin.
    const Mat4 turn = glm::rotate(Mat4{1}, glm::radians(arc.startDegrees - arc.totalDegrees * progress), kForward);
    return glm::translate(turn, Vec3{Vec2{0, arc.radius} - middle, 0});
}

void AddBentQuad(UiMesh& mesh, const AssetRef<Texture>& texture, const Mat4& bend, Rect rect, Rect uv, Color color)
{
    const auto corner = [&](float x, float y) {
        Vertex vertex = VertexAt({x, y}, rect, uv, color);
        vertex.position = bend * Vec4{vertex.position, 1};
        return vertex;
    };
    mesh.AddQuad(texture, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)});
}

} // namespace

TextMesher::TextMesher(const ShapedText& text, const TextLayout& layout, const TextLook& look, float pixelsPerUnit)
    : text_(text), look_(look), pixelsPerUnit_(pixelsPerUnit)
{
    const float em = layout.FontSize();
    for (const TextLayout::Line& line : layout.Lines()) {
        Vec2 pen = line.origin + look.scroll;
        for (std::size_t i = line.first; i < line.end; pen.x += text.glyphs[i++].advance * em) {
            const ShapedText::Glyph& glyph = text.glyphs[i];
            Placed placed{&glyph, pen + glyph.shift * em, em * text.ScaleOf(glyph)};
            const Vec2 middle = pen + Vec2{glyph.advance * em / 2, placed.size * kMiddle};
            // Dividing by the full count stops the last glyph one step short of the end, so on a
            // full circle it does not land on the first: four glyphs sit 90 degrees apart.
            if (look.arc)
                placed.bend = OntoArc(*look.arc, middle, static_cast<float>(i) / text.glyphs.size());
            if (!glyph.IsBlank() && (!look.window || look.window->Contains(middle)))
                placed_.push_back(placed);
        }
    }
}

void TextMesher::AddTo(UiMesh& mesh, const SpriteSource& sprites) const
{
    if (look_.shadow != Vec2{0})
        AddLayer(mesh, look_.outline, look_.shadow, look_.shadowColor);
    if (look_.outline > 0)
        AddLayer(mesh, look_.outline, {}, look_.outlineColor);
    AddLayer(mesh, 0, {}, std::nullopt);

    for (const Placed& placed : placed_) {
        if (const auto sprite = placed.glyph->font ? nullptr : sprites(text_.spans[placed.glyph->span].sprite))
            AddSprite(mesh, placed, *sprite);
    }
}

void TextMesher::AddLayer(UiMesh& mesh, float outline, Vec2 shift, std::optional<Color> color) const
{
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    for (const auto& [glyph, pen, size, bend] : placed_) {
        if (!glyph->font)
            continue;
        const int pixels = RasterSize(size * pixelsPerUnit_);
        // The outline goes from text units to raster pixels, at most one em: 2 units at size 20,
        // drawn with 30 pixels, give 3.
        const auto [bounds, uv] = atlas.Get(*glyph->font, glyph->id, pixels, std::min(outline / size, 1.0f) * pixels);
        const Rect rect = Rect::FromCorners(pen + shift + bounds.Min() * size, pen + shift + bounds.Max() * size);
        const Color own = text_.spans[glyph->span].color.value_or(look_.color);
        if (!rect.IsEmpty())
            AddBentQuad(mesh, atlas.GetTexture(), bend, rect, uv, color.value_or(own));
    }
}

void TextMesher::AddSprite(UiMesh& mesh, const Placed& placed, const Sprite& sprite) const
{
    const float height = placed.size * ShapedText::kSpriteHeight;
    const float width = height * sprite.Size().x / sprite.Size().y;
    const Rect rect{placed.pen.x, placed.pen.y + placed.size * kMiddle - height / 2, width, height};
    AddBentQuad(mesh, sprite.GetTexture(), placed.bend, rect, sprite.Uv(), Color::White());
}

} // namespace lorimel
