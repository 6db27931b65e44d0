#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/TextLook.h"
#include "engine/ui/graphics/UiMesh.h"

namespace lorimel {

/// Turns laid-out text into quads: all shadows, then all outlines, then the letters, so that no letter's outline
/// covers its neighbour.
class TextMesher {
public:
    using SpriteSource = std::function<AssetRef<Sprite>(const std::string& name)>;

    TextMesher(const ShapedText& text, const TextLayout& layout, const TextLook& look, float pixelsPerUnit);

    void AddTo(UiMesh& mesh, const SpriteSource& sprites) const;

private:
    struct Placed {
        const ShapedText::Glyph* glyph;
        Vec2 pen;
        float size;
        /// Takes the glyph from its line to the arc.
        Mat4 bend{1};
    };

    /// A colour of none gives each glyph its own.
    void AddLayer(UiMesh& mesh, float outline, Vec2 shift, std::optional<Color> color) const;
    void AddSprite(UiMesh& mesh, const Placed& placed, const Sprite& sprite) const;

    const ShapedText& text_;
    const TextLook& look_;
    float pixelsPerUnit_;
    std::vector<Placed> placed_;
};

} // namespace lorimel
