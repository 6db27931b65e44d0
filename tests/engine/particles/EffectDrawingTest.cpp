#include "engine/core/Json.h"
#include "engine/object/TemplateBuilder.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/ui/Canvas.h"

namespace lorimel {
namespace {

using EffectDrawingTest = RenderTest;

Handle<SceneObject> Spawn(std::string_view json)
{
    return Instantiate(TemplateBuilder::Build(ParseJson(json)));
}

TEST_F(EffectDrawingTest, ATrailFollowsItsObjectAndThenRunsOut)
{
    const auto comet = Spawn(R"({"position": [-4, 0],
        "TrailRenderer": {"time": 1, "width": 1, "color": "#FF0000", "taper": 1, "fade": 1}})");
    RunFrames();
    comet->SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    EXPECT_THAT(PixelAt(0, 1), Shows(kBlack));
    RunSeconds(1.1f);
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlack));
}

TEST_F(EffectDrawingTest, InACanvasParticlesKeepTheirPlaceUnlessGivenAnOrder)
{
    const auto canvas = Spawn(R"({"scale": 0.01, "Canvas": {"worldSpace": true}, "children": [
        {"name": "Glow", "CanvasGroup": {"alpha": 0.5}, "ParticleSystem": {"burst": 1, "size": 6, "color": "#FF0000"}},
        {"name": "Badge", "RectTransform": {"size": 200}, "Image": {"color": "#0000FF"}}]})");
    RunFrames();
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlue));
    EXPECT_THAT(PixelAt(2, 2), Shows(Color32{128, 0, 0}));
    EXPECT_THAT(PixelAt(4, 4), Shows(kBlack));
    canvas->Require<Renderer>("Glow")->SetSortingOrder(1);
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
}

} // namespace
} // namespace lorimel
