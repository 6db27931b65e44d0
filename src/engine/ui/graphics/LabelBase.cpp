/*
 * Takes a label from its string to a mesh in stages: Shaped caches the shaped text, LayOut breaks
 * it into lines for the rectangle, and TextMesher turns those into quads. The setters drop only
 * what they make stale, and the next measuring or drawing redoes it. Before each drawing the glyph
 * density and atlas texture are compared with those last used. A label with a caret also scrolls
 * and clips its text.
 */
#include "engine/ui/graphics/LabelBase.h"

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/graphics/TextMesher.h"
#include "engine/ui/layout/Layout.h"

namespace lorimel {

namespace {

constexpr float kCaretWidth = 2;

/// How far a label may swell or dwindle before its glyphs are drawn anew.
constexpr float kMostEnlargement = 1.25f;
constexpr float kMostReduction = 0.6f;

/// The screen's own scale, or a doubling or halving of it, so that a label that pops up needs few sets of glyphs.
float DensityFor(float pixelsPerUnit)
{
    const Vec2 ratio = Screen::Size() / CanvasScaler::kDesignSize;
    const float screen = std::min(ratio.x, ratio.y);
    // With a screen scale of 2, a request for 2 stays at 2, one for 2.6 passes the allowed
    // enlargement and gets 4, and one for 1 gets 1.
    const float doublings = std::ceil(std::log2(pixelsPerUnit / screen / kMostEnlargement));
    // The lower limit is half the screen's scale, and that only once the request falls below 0.6
    // of it.
    return screen * std::exp2(std::max(doublings, pixelsPerUnit < screen * kMostReduction ? -1.0f : 0.0f));
}

} // namespace

LabelBase::LabelBase() : Graphic(false) {}

// Defined here because the header only declares ShapedText, and unique_ptr needs the complete type
// to delete it.
LabelBase::~LabelBase() = default;

void LabelBase::SetText(std::string_view text)
{
    if (text_ == text)
        return;
    text_ = text;
    MarkTextChanged();
}

void LabelBase::SetFontSize(float size)
{
    // Shaping has to be redone as well, since markup is parsed with the font size.
    if (Change(fontSize_, size))
        MarkTextChanged();
}

void LabelBase::SetWrap(bool wrap)
{
    if (Change(wrap_, wrap))
        MarkTextChanged();
}

void LabelBase::SetShadow(Vec2 offset, Color color)
{
    Change(shadow_, offset);
    Change(shadowColor_, color);
}

float LabelBase::PreferredSize(int axis) const
{
    TextStyle style = Style();
    // Shrinking is ruled out, or the size asked for would depend on the size already given.
    style.minFontSize = style.fontSize;
    const Rect box{0, 0, axis == 0 ? 0 : GetRectTransform().Width(), 0};
    return std::ceil(TextLayout{Shaped(), style, box}.Size()[axis]);
}

TextLayout LabelBase::LayOut() const
{
    return {Shaped(), Style(), arc_ ? Rect{} : GetRectTransform().GetRect()};
}

void LabelBase::SetCaret(std::size_t offset, bool lit)
{
    Change(caret_, std::optional{offset});
    Change(caretLit_, lit);
}

std::size_t LabelBase::OffsetNear(Vec2 localPoint) const
{
    // The layout knows nothing of scrolling: with a scroll of -30, a tap at 10 is on what the
    // layout has at 40.
    return LayOut().OffsetNear(localPoint - scroll_);
}

void LabelBase::OnFieldsChanged()
{
    Graphic::OnFieldsChanged();
    shaped_.reset();
}

void LabelBase::MarkTextChanged()
{
    shaped_.reset();
    MarkMeshDirty();
    Layout::MarkDirty(Owner());
}

void LabelBase::PrepareToDraw(float pixelsPerUnit)
{
    Change(density_, DensityFor(pixelsPerUnit));
    // A different atlas texture forces a rebuild, as the old mesh refers to the former one.
    Change(glyphs_, GlyphAtlas::Instance().GetTexture());
}

void LabelBase::BuildMesh(UiMesh& mesh, Rect rect, Color color)
{
    const TextLayout layout = LayOut();
    // Must come before the look is filled in, which copies the scroll.
    if (caret_)
        ScrollToCaret(layout, rect);

    // Outline and shadow shrink with the text: at size 20 instead of 40, an outline of 4 becomes
    // 2.
    const float shrinkage = layout.FontSize() / Style().fontSize;
    const TextLook look{.color = color,
                        .outline = outline_ * shrinkage,
                        .outlineColor = outlineColor_,
                        .shadow = shadow_ * shrinkage,
                        .shadowColor = shadowColor_,
                        .arc = arc_,
                        .scroll = scroll_,
                        .window = caret_ ? std::optional{rect} : std::nullopt};
    TextMesher{Shaped(), layout, look, density_}.AddTo(mesh,
                                                       [this](const std::string& name) { return FindSprite(name); });

    if (caret_ && caretLit_) {
        const Rect caret = layout.CaretAt(*caret_);
        GlyphAtlas& atlas = GlyphAtlas::Instance();
        const Rect bar{caret.x + scroll_.x - kCaretWidth / 2, caret.y + scroll_.y, kCaretWidth, caret.height};
        mesh.AddQuad(atlas.GetTexture(), bar, atlas.WhiteUv(), color);
    }
}

const ShapedText& LabelBase::Shaped() const
{
    // Filled on first use even from const methods. The reference returned lasts only until the
    // text is next marked changed.
    if (!shaped_) {
        const auto aspect = [this](const std::string& name) {
            const AssetRef<Sprite> sprite = FindSprite(name);
            // A name without a sprite gets an aspect of 0.
            return sprite ? sprite->Size().x / sprite->Size().y : 0.0f;
        };
        StyledText spans = ReadsMarkup() ? ParseMarkup(text_, Style().fontSize) : StyledText{{text_}};
        shaped_ = std::make_unique<ShapedText>(std::move(spans), weight_, aspect);
    }
    return *shaped_;
}

TextStyle LabelBase::Style() const
{
    // At least 1, which keeps the clamp's bounds in order and the division in BuildMesh away from
    // zero. A minimum above the font size is lowered to it.
    const float size = std::max(fontSize_, 1.0f);
    return {size, shrink_ ? std::clamp(minFontSize_, 1.0f, size) : size, lineSpacing_, align_, wrap_};
}

void LabelBase::ScrollToCaret(const TextLayout& layout, Rect rect)
{
    const Rect caret = layout.CaretAt(*caret_);
    // Moves the old scroll only as far as needed: a caret ending at 122 in a view from 0 to 100
    // changes a scroll of 0 to -22. If the caret cannot fit, its lower edge wins.
    const Vec2 inView = glm::max(glm::min(scroll_, rect.Max() - caret.Max()), rect.Min() - caret.Min());
    const Vec2 excess = glm::max(layout.Size() - rect.Size(), Vec2{0});
    // Text that fits has no excess and returns to 0. The field is set without Change, which would
    // mark the mesh dirty again during its own building.
    scroll_ = glm::clamp(inView, -excess, excess);
}

} // namespace lorimel
