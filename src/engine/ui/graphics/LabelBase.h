#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextLook.h"

namespace lorimel {

class Sprite;
class TextLayout;
class Texture;
struct ShapedText;

/// What plain and rich labels share. Text wraps, and shrinks until it fits, unless told otherwise. It is shaped
/// only when it is drawn or measured, so setting it is cheap. Labels let taps through by default.
class LabelBase : public Graphic {
    LORIMEL_DESCRIBE(LabelBase, Graphic, text_, fontSize_, weight_, align_, wrap_, shrink_, minFontSize_, lineSpacing_,
                     outline_, outlineColor_, shadow_, shadowColor_)

public:
    ~LabelBase() override;

    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);

    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    /// The smallest size that the text shrinks to.
    float MinFontSize() const { return minFontSize_; }
    Alignment GetAlignment() const { return align_; }
    void SetAlignment(Alignment alignment) { Change(align_, alignment); }
    void SetWrap(bool wrap);
    void SetShrinkToFit(bool shrink) { Change(shrink_, shrink); }

    void SetOutline(float width) { Change(outline_, width); }
    Color OutlineColor() const { return outlineColor_; }
    void SetOutlineColor(Color color) { Change(outlineColor_, color); }
    void SetShadow(Vec2 offset, Color color);
    void SetArc(const std::optional<TextArc>& arc) { Change(arc_, arc); }

    /// At the full font size: the width without wrapping, and the height at the present width.
    float PreferredWidth() const { return PreferredSize(0); }
    float PreferredHeight() const { return PreferredSize(1); }
    float PreferredSize(int axis) const override;

    /// The lines as they are shown. Good until the label next changes.
    TextLayout LayOut() const;

    /// For editing: keeps the character at that byte in view, and draws a caret before it while `lit`.
    void SetCaret(std::size_t offset, bool lit);
    std::size_t OffsetNear(Vec2 localPoint) const;

protected:
    LabelBase();

    void OnFieldsChanged() override;
    void MarkTextChanged();

    virtual bool ReadsMarkup() const = 0;
    virtual AssetRef<Sprite> FindSprite(const std::string& name) const { return {}; }

private:
    void PrepareToDraw(float pixelsPerUnit) override;
    void BuildMesh(UiMesh& mesh, Rect rect, Color color) override;

    const ShapedText& Shaped() const;
    TextStyle Style() const;
    void ScrollToCaret(const TextLayout& layout, Rect rect);

    std::string text_;
    float fontSize_ = 30;
    FontWeight weight_ = FontWeight::ExtraBold;
    Alignment align_ = Alignment::Center;
    bool wrap_ = true;
    bool shrink_ = true;
    float minFontSize_ = 16;
    float lineSpacing_ = 1;
    float outline_ = 0;
    Color outlineColor_ = Color::FromHex(0x23395B);
    Vec2 shadow_{};
    Color shadowColor_ = outlineColor_;

    std::optional<TextArc> arc_;
    std::optional<std::size_t> caret_;
    bool caretLit_ = false;
    Vec2 scroll_{};

    mutable std::unique_ptr<ShapedText> shaped_;
    /// The pixels per unit that the glyphs were drawn for, and the texture that they were drawn into.
    float density_ = 0;
    AssetRef<Texture> glyphs_;
};

} // namespace lorimel
