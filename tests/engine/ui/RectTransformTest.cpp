/*
 * Checks how anchors, pivots and margins turn into rectangles, and that they hold when the screen,
 * the parent or the position changes. Most checks compare BoxOf, in canvas units; those that
 * involve the scaler or a camera compare screen pixels with a small tolerance. An anchor given by
 * name also sets the pivot unless the template gives one, and many of the expected numbers rest on
 * that.
 */
#include "engine/ui/CanvasTest.h"

#include "engine/reflect/ClassRegistry.h"

namespace lorimel {
namespace {

using RectTransformTest = CanvasTest;

TEST_F(RectTransformTest, TemplateShorthandsPlaceARectangle)
{
    // The parent spans -200 to 200 and -100 to 100. From "top-left", 20 in and 20 down gives a
    // left edge of -180 and a bottom of 100 - 20 - 50 = 30. Margins go left, bottom, right, top,
    // so 1 and 3 leave 396 of 400; they count only along a stretched axis, which is why
    // "stretch-top" still touches the top. With no size given, a plain sprite keeps its 64 units,
    // while a bordered one, a label or a canvas fills the parent.
    const std::pair<std::string, Box> kCases[] = {
        {R"("RectTransform": {"at": [10, 20], "size": [100, 50]})", {-40, -5, 100, 50}},
        {R"("RectTransform": {"anchor": "top-left", "at": [20, -20], "size": [100, 50]})", {-180, 30, 100, 50}},
        {R"("RectTransform": {"anchor": "top-right", "pivot": 0.5, "size": 80})", {160, 60, 80, 80}},
        {R"("RectTransform": {"anchor": "stretch", "margins": [1, 2, 3, 4]})", {-199, -98, 396, 194}},
        {R"("RectTransform": {"anchor": "stretch-top", "margins": 20, "size": [0, 30]})", {-180, 70, 360, 30}},
        {R"("RectTransform": {"anchorMin": 0, "anchorMax": [0.5, 1]})", {-200, -100, 200, 200}},
        {R"("Image": {"sprite": "disc"}, "RectTransform": {"anchor": "left"})", {-200, -32, 64, 64}},
        {R"("position": [50, 0], "Image": {"sprite": "disc"})", {18, -32, 64, 64}},
        {R"("Image": {"sprite": "frame"})", {-200, -100, 400, 200}},
        {R"("position": [0, 4], "Label": {})", {-200, -96, 400, 200}},
        {R"("Canvas": {})", {-200, -100, 400, 200}},
    };
    for (const auto& [fields, box] : kCases) {
        // Group has no size of its own and must hand on the panel's whole 400 by 200.
        const auto panel = Show(R"({"RectTransform": {"size": [400, 200]}, "children": [
            {"name": "Group", "children": [{"name": "It", )" +
                                fields + "}]}]}");
        EXPECT_EQ(BoxOf(panel->Require("Group/It")), box) << fields;
    }
}

TEST_F(RectTransformTest, TheDesignSizeStaysWholeAndCornersFollowTheScreen)
{
    const auto corner = Show(R"({"RectTransform": {"anchor": "top-right", "at": [-10, -10], "size": 20}})");
    // The smaller of the two ratios to 1334 by 750 sets the scale. At 2520 by 1080 that is 1080 /
    // 750 = 1.44, and 2520 / 1.44 gives a width of 1750.
    const std::tuple<int, int, Vec2> kCases[] = {
        {1024, 768, {1334, 1000.5f}}, {2520, 1080, {1750, 750}}, {2668, 1500, {1334, 750}}};
    for (const auto& [width, height, canvas] : kCases) {
        Screen::SetSize(width, height);
        RunFrames();
        EXPECT_LT(glm::distance(RectTransform::Of(*root_).Size(), canvas), 0.01f);
        // The corner's middle is 10 + 10 units in from each edge, times the pixels in a unit.
        const Vec2 expected = Vec2(width, height) - 20 * width / canvas.x;
        EXPECT_LT(glm::distance(*EventSystem::ScreenPointOf(*corner), expected), 0.05f);
    }
}

TEST_F(RectTransformTest, ACanvasThatCarriesItsCameraStaysPut)
{
    const auto canvas = Instantiate(Template(R"({"Canvas": {"camera": "Eye"}, "CanvasScaler": {}, "children": [
        {"name": "Eye", "position": [0, 0, -100], "Camera": {"orthographic": true}},
        {"name": "Corner", "RectTransform": {"anchor": "bottom-left", "size": 20}}]})"));
    // The camera is the canvas's own child, so a canvas that moved to face it would push it along
    // and drift further with each frame.
    RunFrames(3);
    EXPECT_EQ(canvas->Position(), kZero);
    EXPECT_LT(glm::distance(*EventSystem::ScreenPointOf(*canvas->Require("Corner")), Vec2{10}), 0.05f);
}

TEST_F(RectTransformTest, AMoveInTheWorldSurvivesResizingCloningAndAnimatingOtherFields)
{
    const auto panel = Show(R"({"RectTransform": {"size": [400, 200]}, "children": [
        {"name": "It", "RectTransform": {"anchor": "left", "at": [10, 0], "size": 20}}]})");
    const auto it = panel->Require<RectTransform>("It");
    it->Owner().SetPosition(panel->TransformPoint({-150, 30, 0}));
    // The move left the pivot 50 from the panel's left edge. That edge is now at -300, which puts
    // the box at -250.
    RectTransform::Of(*panel).SetSize({600, 200});
    EXPECT_EQ(BoxOf(it->OwnerHandle()), (Box{-250, 20, 20, 20}));
    EXPECT_EQ(BoxOf(Instantiate(it->OwnerHandle(), panel)), (Box{-250, 20, 20, 20}));

    static_cast<Vec2*>(it->Type()->FindField("at")->locate(it->Address()))->y = -40;
    // The write above went straight to memory, as no setter was called, so the transform has to be
    // told. Only y was written, and x must keep the 50 from the move.
    it->NotifyFieldsChanged();
    EXPECT_EQ(BoxOf(it->OwnerHandle()), (Box{-250, -50, 20, 20}));
}

TEST_F(RectTransformTest, ReparentingKeepsEitherThePlaceOrTheAnchoring)
{
    const auto panel = Show(R"({"RectTransform": {"size": [400, 200]}})");
    const auto badge = Instantiate(Template(R"({"RectTransform": {"anchor": "top-left", "size": 20}})"));
    badge->SetParent(panel, Keep::LocalPose);
    EXPECT_EQ(BoxOf(badge), (Box{-200, 80, 20, 20}));
    badge->SetParent(root_, Keep::WorldPose);
    EXPECT_EQ(BoxOf(badge), (Box{-200, 80, 20, 20}));
    // The canvas's left edge is at -667, and -200 is 467 from it.
    EXPECT_NEAR(RectTransform::Of(*badge).AnchoredPosition().x, 467, 0.01f);
}

} // namespace
} // namespace lorimel
