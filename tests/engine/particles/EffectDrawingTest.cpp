/*
 * Draws trails, particles and sprites with the test camera and checks the pixels at chosen world
 * positions, or the vertices themselves. Objects are spawned from JSON, frames are run so that
 * they emit and move, and then the picture is read. Several tests change a parent or an order
 * midway and read the same place again.
 */
#include "engine/core/Json.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTest.h"
#include "engine/ui/Canvas.h"

namespace lorimel {
namespace {

using EffectDrawingTest = RenderTest;

Handle<SceneObject> Spawn(std::string_view json)
{
    // The template itself gets no hooks; what runs and is drawn is its clone.
    return Instantiate(TemplateBuilder::Build(ParseJson(json)));
}

TEST_F(EffectDrawingTest, ATrailFollowsItsObjectAndThenRunsOut)
{
    const auto comet = Spawn(R"({"position": [-4, 0],
        "TrailRenderer": {"time": 1, "width": 1, "color": "#FF0000", "taper": 1, "fade": 1}})");
    // This frame lets the trail begin at x = -4, so that after the move it crosses the middle.
    RunFrames();
    comet->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    // A width of 1 reaches at most 0.5 to either side, so a point one unit up stays black.
    EXPECT_THAT(PixelAt(0, 1), Shows(kBlack));
    RunSeconds(1.1f);
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlack));
}

TEST_F(EffectDrawingTest, InACanvasParticlesKeepTheirPlaceUnlessGivenAnOrder)
{
    // At scale 0.01 the badge's 200 units are 2 wide and cover 1 each way. The particle's 6 reach
    // 3 each way, so (2, 2) shows it alone, at half of 255 through the group's alpha, and (4, 4)
    // lies outside both.
    const auto canvas = Spawn(R"({"scale": 0.01, "Canvas": {"worldSpace": true}, "children": [
        {"name": "Glow", "CanvasGroup": {"alpha": 0.5}, "ParticleSystem": {"burst": 1, "size": 6, "color": "#FF0000"}},
        {"name": "Badge", "RectTransform": {"size": 200}, "Image": {"color": "#0000FF"}}]})");
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlue));
    EXPECT_THAT(PixelAt(2, 2), Shows(Color32{128, 0, 0}));
    EXPECT_THAT(PixelAt(4, 4), Shows(kBlack));
    canvas->Require<Renderer>("Glow")->SetSortingOrder(1);
    // With an order of its own the particle comes out over the badge in full red, so the group's
    // alpha no longer applies. No frame runs in between.
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
}

TEST_F(EffectDrawingTest, AnEffectTakenIntoACanvasIsDrawnWithItAndOnItsOwnOnceTakenOut)
{
    const auto canvas = Spawn(R"({"scale": 0.01, "Canvas": {"worldSpace": true}, "children": [
        {"name": "Faded", "CanvasGroup": {"alpha": 0.5}}]})");
    const auto glow = Spawn(R"({"ParticleSystem": {"burst": 1, "size": 6, "color": "#FF0000"}})");
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    glow->SetParent(canvas->Require("Faded"), Keep::LocalPose);
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(Color32{128, 0, 0}));
    glow->SetParent({}, Keep::LocalPose);
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
}

TEST_F(EffectDrawingTest, SpritesAndParticlesCoverOnlyTheirSpritesOutline)
{
    // White all over, but said to show only below the diagonal from its top left to its bottom right.
    const AssetRef<Sprite> sprite = Square(kWhite);
    // The corners are fractions of the sprite's rectangle, and the indices join them into the one
    // triangle of its lower left half.
    sprite->SetOutline({{0, 0}, {1, 0}, {0, 1}}, {0, 1, 2});
    const auto shown = [&](Vec2 place, float x, float y) -> Color32 {
        const Vec3 point = camera_->WorldToScreenPoint({place.x + x, place.y + y, 0});
        return Graphics::CaptureScreen()->GetPixel(FloorToInt(point.x), FloorToInt(point.y));
    };

    const Vec2 still{-2.5f, 0};
    Show(sprite, still, 4);
    const Vec2 flying{2.5f, 0};
    const auto system = Spawn(R"({"ParticleSystem": {"burst": 1, "size": 4}})");
    system->SetPosition({flying, 0});
    system->GetComponent<ParticleSystem>()->SetSprite(sprite);
    RunFrames();
    // Both are 4 units wide about their place, so a point lies within the outline where x + y is
    // below 0: (1, -1.5) does, (1, 1) does not.
    for (const Vec2& place : {still, flying}) {
        EXPECT_THAT(shown(place, -1, -1), Shows(kWhite)) << place.x;
        EXPECT_THAT(shown(place, 1, -1.5f), Shows(kWhite)) << place.x;
        EXPECT_THAT(shown(place, 1, 1), Shows(kBlack)) << place.x;
    }
}

TEST_F(EffectDrawingTest, ParticlesWorkedOutAheadAreThoseThatWouldBeDrawnInPlace)
{
    // Enough systems to share out, one of which leaves its particles behind as it moves.
    const auto trailing = Spawn(R"({"ParticleSystem": {"world": true, "rate": 30, "life": 1, "speed": [1, 2],
        "sway": 0.4, "color": "#FF8000"}})");
    std::vector<Handle<ParticleSystem>> systems{trailing->GetComponent<ParticleSystem>()};
    for (int i = 0; i < 6; ++i) {
        systems.push_back(Spawn(R"({"ParticleSystem": {"burst": 20, "speed": [1, 3], "spin": [-90, 90],
            "gravity": 2, "tumble": 1, "color": "#00FF00"}})")
                              ->GetComponent<ParticleSystem>());
        systems.back()->Owner().SetPosition({i - 3.0f, 0, 0});
        // Rising orders match the sequence of the vector, so sorting in Build and the plain loop
        // below can agree.
        systems.back()->SetSortingOrder(i);
    }
    for (int frame = 0; frame < 20; ++frame) {
        trailing->SetPosition({frame * 0.2f, 0, 0});
        RunFrames(1);
    }

    DrawList ahead;
    ahead.Build(*camera_);
    DrawList inPlace;
    inPlace.Begin(*camera_);
    for (const auto& system : systems)
        system->Draw(inPlace);
    inPlace.Finish();

    // Without this, two empty lists would pass as equal.
    ASSERT_GT(inPlace.Flat().Vertices().size(), 100);
    const auto bytes = [](const DrawList& list) {
        const auto vertices = std::as_bytes(list.Flat().Vertices());
        return std::vector(vertices.begin(), vertices.end());
    };
    // Compared byte by byte, so not even a rounding difference is allowed.
    EXPECT_EQ(bytes(ahead), bytes(inPlace));
}

} // namespace
} // namespace lorimel
