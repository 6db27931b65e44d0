/*
 * Runs the two gradient components over one known quad and checks the vertices they leave. One
 * appends a shaded copy above the graphic, the other recolours the vertices in place. ModifyMesh
 * is called directly, so the tests do no drawing.
 */
#include "engine/WorldTest.h"

#include "engine/ui/graphics/UiMesh.h"
#include "ui/widgets/Gradients.h"

namespace lorimel {
namespace {

using GradientTest = WorldTest;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

/// A quad from (10, 0) to (110, 100), white all over.
UiMesh Quad()
{
    UiMesh mesh;
    mesh.AddQuad({}, Rect{10, 0, 100, 100}, Rect{0, 0, 1, 1}, Color32{Color::White()});
    return mesh;
}

TEST_F(GradientTest, AGradientIsLaidOverTheGraphicAndShiftedByItsOffset)
{
    const Handle<UIGradient> gradient = SceneObject::Create("Shaded")->AddComponent<UIGradient>();
    gradient->StartColor = kRed;
    gradient->EndColor = kBlue;
    gradient->Offset = 0.2f;
    UiMesh mesh = Quad();
    gradient->ModifyMesh(mesh);

    const std::span<const Vertex> vertices = std::as_const(mesh).Vertices();
    // The quad's own four vertices come first, then four shaded ones at the same places.
    ASSERT_EQ(vertices.size(), 8);
    for (std::size_t corner = 0; corner < 4; ++corner) {
        const Vertex& shaded = vertices[corner + 4];
        EXPECT_EQ(vertices[corner].color, Color32{Color::White()}) << "the graphic stays beneath";
        EXPECT_EQ(shaded.position, vertices[corner].position);
        // The bottom is held at the start by the offset; the top goes 0.8 of the way.
        const Color expected = shaded.position.y == 0 ? kRed : Lerp(kRed, kBlue, 0.8f);
        EXPECT_EQ(shaded.color, Color32{expected}) << shaded.position.y;
    }
}

TEST_F(GradientTest, AFourCornerGradientReplacesColoursOverASpanThatTakesInThePivot)
{
    const Handle<ColorGradient> gradient = SceneObject::Create("Shaded")->AddComponent<ColorGradient>();
    gradient->leftColor = Color::Black();
    gradient->rightColor = Color::White();
    gradient->isVertical = false;
    UiMesh mesh = Quad();
    gradient->ModifyMesh(mesh);

    const std::span<const Vertex> vertices = std::as_const(mesh).Vertices();
    // No vertices are added here: the quad's white is overwritten.
    ASSERT_EQ(vertices.size(), 4);
    for (const Vertex& vertex : vertices) {
        // The span runs from the pivot at x = 0 to the right edge at 110, not across the quad
        // alone: the left edge at 10 gets 10/110, about 0.09, and is already slightly grey, while
        // the right edge gets 1.
        const float share = vertex.position.x / 110;
        EXPECT_EQ(vertex.color, Color32{Lerp(Color::Black(), Color::White(), share)}) << vertex.position.x;
    }
}

} // namespace
} // namespace lorimel
