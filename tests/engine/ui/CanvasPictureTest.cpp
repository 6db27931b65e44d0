/*
 * Checks what canvas elements look like by capturing the screen and reading pixels. The first test
 * builds elements from JSON fields and samples four points near the corners of each. The second
 * makes the glyph atlas replace its texture and expects the same label to look unchanged.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/render/Graphics.h"
#include "engine/text/GlyphAtlas.h"

namespace lorimel {
namespace {

using CanvasPictureTest = CanvasTest;

TEST_F(CanvasPictureTest, FillsMasksAndGroupsShowWhatTheyShould)
{
    struct Case {
        std::string fields;
        /// The brightness, in tenths, of the top left, top right, bottom right and bottom left.
        std::array<int, 4> corners;
    };
    // Radial fills show their start in the corners: three quarters clockwise from the top leave
    // the top left dark, and a quarter anticlockwise from the bottom lights the bottom right.
    // Nested groups multiply, so 0.4 * 0.5 gives 2 tenths even through an inner canvas. In the
    // last case the mask keeps the left half and the raised child covers only the top.
    const Case kCases[] = {
        {R"("Image": {"type": "filled", "fillAmount": 0.5})", {10, 0, 0, 10}},
        {R"("Image": {"type": "filled", "fillAmount": 0.5, "fillMethod": "down"})", {10, 10, 0, 0}},
        {R"("Image": {"type": "filled", "fillAmount": 0.75, "fillMethod": "clockwise"})", {0, 10, 10, 10}},
        {R"("Image": {"type": "filled", "fillAmount": 0.25, "fillMethod": "anticlockwise", "fillStart": 180})",
         {0, 0, 10, 0}},
        {R"("Image": {"sprite": "frame"})", {10, 10, 10, 10}},
        {R"("Image": {"sprite": "frame", "type": "simple"})", {0, 0, 0, 0}},
        {R"("Image": {"color": "#FF0000"}, "Button": {"interactable": false})", {3, 3, 3, 3}},
        {R"("CanvasGroup": {"alpha": 0.4}, "children": [{"Canvas": {}, "CanvasGroup": {"alpha": 0.5}, "Image": {}}])",
         {2, 2, 2, 2}},
        {R"("RectMask": {"padding": [100, 100, 0, 0]}, "children": [{"Image": {}}])", {0, 10, 0, 0}},
        {R"("Image": {"type": "filled", "fillAmount": 0.5}, "Mask": {"showGraphic": false},
            "children": [{"position": [0, 100], "Image": {}}])",
         {10, 0, 0, 0}},
    };
    for (const auto& [fields, corners] : kCases) {
        const auto it = Show(R"({"RectTransform": {"size": 200}, )" + fields + "}");
        const AssetRef<Texture> picture = Graphics::CaptureScreen();
        const auto at = [&](float x, float y) {
            const glm::ivec2 pixel = OnScreen({x, y});
            // Red serves as the brightness, as both the white and the red images have it in full.
            return RoundToInt(picture->GetPixel(pixel.x, pixel.y).r * 10);
        };
        // The element spans -100 to 100, so 85 lies well inside each corner.
        EXPECT_EQ((std::array{at(-85, 85), at(85, 85), at(85, -85), at(-85, -85)}), corners) << fields;
        // Removed so that it does not show in the picture of the next case.
        Destroy(it);
    }
}

TEST_F(CanvasPictureTest, TextLooksTheSameAfterTheGlyphTextureFillsUp)
{
    Show(R"({"Label": {"text": "Harbour", "fontSize": 60, "outline": 5}})");
    const AssetRef<Texture> before = Graphics::CaptureScreen();
    EXPECT_GT(std::ranges::count(before->Pixels(), Color32{}), 1000);

    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Holding on to the old texture lets the loop tell when the atlas has moved to a new one.
    const AssetRef<Texture> full = atlas.GetTexture();
    // Adds one new glyph after another until the atlas no longer hands out the same texture.
    for (unsigned glyph = 1; atlas.GetTexture() == full; ++glyph)
        atlas.Get(Font::Get(FontWeight::Black), glyph, 320, 0);
    const AssetRef<Texture> after = Graphics::CaptureScreen();
    // Glyphs drawn again may differ slightly, so up to three levels of red are allowed. The
    // subtraction is done in int and cannot wrap.
    EXPECT_TRUE(std::ranges::equal(before->Pixels(), after->Pixels(),
                                   [](Color32 a, Color32 b) { return std::abs(a.r - b.r) < 4; }));
}

} // namespace
} // namespace lorimel
