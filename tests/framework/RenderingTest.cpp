/*
 * Tests render targets, cameras that draw into a picture, and dragging of an icon. The camera
 * tests share a fixture with a red camera and a RawImage; a renderer joins the two, and the
 * camera's Enabled flag tells whether it is still drawing. Time moves only as the tests run it, so
 * they can look just before and just after a request ends.
 */
#include "engine/object/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/components/MBDrag.h"
#include "framework/render/CameraTextureVisitor.h"
#include "framework/render/RenderTextureFactory.h"
#include "framework/render/SceneRenderer.h"
#include "framework/render/SceneRenderer2.h"
#include "support/GameTest.h"
#include "ui/window/UIRoot.h"

namespace lorimel {

namespace {

TEST(RenderTextureFactory, KeepsTwoOfAKindAndForgetsWhatIsDiscarded)
{
    RenderTextureFactory pool;
    const auto create = [&](int depth = 24) { return pool.Create("target", 8, 4, depth); };
    const std::array targets{create(), create(), create(), create()};
    pool.Discard(targets[3]);
    // 3 was discarded, so it is not taken back. 0 is kept once despite being returned twice, 1
    // fills the second place, and 2 finds the pool full.
    for (const int index : {3, 0, 0, 1, 2})
        pool.Destroy(targets[index]);
    pool.SetAntiAliasing(0);

    // A target with another depth must not be served from the kept ones. The next two calls get 1
    // and then 0, the last returned first, and the third has to make a new one.
    EXPECT_EQ(std::ranges::count(targets, create(0)), 0);
    EXPECT_EQ(create(), targets[1]);
    EXPECT_EQ(create(), targets[0]);
    EXPECT_EQ(std::ranges::count(targets, create()), 0);
    EXPECT_EQ(targets[0]->AntiAliasing(), 0);
    // The discarded target is out of the pool's reach and keeps its old setting of 2, while the
    // kept one has taken on 0.
    EXPECT_EQ(targets[3]->AntiAliasing(), 2);
}

class CameraInPicture : public GameTest {
protected:
    void AfterBoot() override
    {
        camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->SetClear(ClearMode::Color);
        camera->SetBackgroundColor(kRed);
        image = SceneObject::Create("Picture")->AddComponent<RawImage>();
        // The fractions are there on purpose: the texture must come out at 100 by 50 whole pixels.
        RectTransform::Of(image->Owner()).SetSize({100.7f, 50.2f});
    }

    static constexpr Color kRed{1, 0, 0, 1};

    Handle<Camera> camera;
    Handle<RawImage> image;
};

TEST_F(CameraInPicture, StaysLiveUntilTheLastRequestRunsOut)
{
    SceneRenderer renderer{"view", camera, image};
    EXPECT_EQ(image->GetTexture()->Size(), Vec2(100, 50));
    renderer.Render(0.5f);
    RunSeconds(0.2f);
    // Made at 0.2 s, this request lasts until 0.7 s and outlives the first, which ends at 0.5 s.
    // The camera is thus still on at 0.65 s and off at 0.75 s.
    renderer.Render(0.5f);
    RunSeconds(0.45f);
    EXPECT_TRUE(camera->Enabled());
    RunSeconds(0.1f);
    EXPECT_FALSE(camera->Enabled());
}

TEST_F(CameraInPicture, ASnapshotHoldsWhatTheCameraDrew)
{
    camera->Owner().AddComponent<CameraTextureVisitor>();
    SceneRenderer2 renderer{camera, image};
    renderer.Render(0);
    ASSERT_TRUE(RunUntil(
        [&] {
            Graphics::CaptureScreen();
            return !camera->Enabled();
        },
        0.2f));
    // The camera is already off here, so the red pixel can only come from the picture that was
    // kept.
    EXPECT_EQ(Graphics::ReadPixels(*image->GetTexture())->GetPixel(9, 9), kRed);
}

using Dragging = GameTest;

TEST_F(Dragging, ReportsEachCrossingOnceAndSpringsBack)
{
    const auto drag = SceneObject::Create("Icon")->AddComponent<MBDrag>();
    drag->screenOrigin = SceneObject::Create("Origin");
    drag->target = &RectTransform::Of(*SceneObject::Create("Frame"));
    drag->target->SetSize({20, 20});
    drag->target->Owner().SetPosition({100, 0, 0});

    std::string log;
    drag->onEnterExitTarget = [&](bool inside) { log += inside ? "in " : "out "; };
    drag->onDragEnd = [&](bool inside) { log += inside ? "hit" : "miss"; };
    // Multiplying by the canvas scale lets the x values below be written in the same units as the
    // target's position.
    const auto moveTo = [&](float x) {
        drag->OnDrag({.position = Vec2{x, 0} * UIRoot::Instance().GetScreenCanvasScale()});
    };

    moveTo(100);
    drag->OnBeginDrag({});
    // The target is 20 wide at x 100, so 95 and 105 are inside while 50 and 150 are outside. 50
    // reports nothing, as the drag does not begin inside, and 105 nothing, as no edge was crossed
    // since 95.
    for (const float x : {50, 95, 105, 150, 100})
        moveTo(x);
    drag->OnEndDrag({});
    EXPECT_EQ(log, "in out in hit");
    EXPECT_EQ(drag->Owner().LocalPosition(), kZero);
}

} // namespace

} // namespace lorimel
