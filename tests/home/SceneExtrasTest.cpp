/*
 * Exercises scene components one at a time on objects made on the spot, with no room around them:
 * scrolling water, baked lightmaps, a free camera and a camera that takes pictures. The tests set
 * a component's fields, let frames run or switch the object, and then read the result from the
 * material, the lighting, the position or the image.
 */
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/lighting/Lighting.h"
#include "engine/time/Time.h"
#include "home/ending/PhotoGrapher.h"
#include "home/extras/CameraControl.h"
#include "home/extras/TemplateLightmapData.h"
#include "home/extras/WaterSurface.h"
#include "support/GameTest.h"

#include <cmath>

namespace lorimel {
namespace {

using SceneExtrasTest = GameTest;

TEST_F(SceneExtrasTest, OnlyWaterMaterialsScroll)
{
    const auto surface = [](const char* name) {
        const auto material = MakeAsset<Material>();
        material->SetName(name);
        // With a speed of 200 and a scale of 0.1, the y offset grows by one per second and wraps
        // at 1, so at 12.25 seconds it is 0.25.
        material->SetVector("WaveSpeed", {100, 200, 0, 0});
        material->SetFloat("_WaveScale", 0.1f);
        const auto object = SceneObject::Create(name);
        object->AddComponent<MeshRenderer>()->SetMaterial(material);
        object->AddComponent<WaterSurface>();
        // The offset is read from this very material later, so WaterSurface has to write to it and
        // not to a copy.
        return material;
    };
    const auto pond = surface("Water_01_pond");
    const auto lawn = surface("Lawn");
    RunSeconds(1.5f);
    // In double: the engine's time goes on from one test to the next, and soon has too many digits for a float.
    EXPECT_NEAR(pond->GetVector("_WaveOffset").y, std::fmod(Time::Now(), 1.0), 1e-4);
    EXPECT_FALSE(lawn->HasProperty("_WaveOffset"));
}

TEST_F(SceneExtrasTest, AModelInstallsItsLightmapsWhenItIsSwitchedOn)
{
    const auto model = SceneObject::Create("Model");
    const auto renderer = model->AddComponent<MeshRenderer>();
    const auto baked = model->AddComponent<TemplateLightmapData>();
    // The 1 is an index into the model's own list of lightmaps. The renderer may get a different
    // index in the shared list, so the check goes through LightmapIndex().
    baked->m_RendererInfo = {{renderer, 1}};
    baked->m_Lightmaps = {MakeAsset<Texture>(2, 2), MakeAsset<Texture>(2, 2)};
    // The component was added while its lists were still empty. Switching the object off and on
    // makes it install what has been filled in since.
    model->SetActive(false);
    model->SetActive(true);
    // A component without any lightmaps must do no harm, neither by failing nor by upsetting what
    // the model has installed.
    SceneObject::Create("Unbaked")->AddComponent<TemplateLightmapData>();
    EXPECT_EQ(Lighting::Current().lightmaps.at(renderer->LightmapIndex()).color, baked->m_Lightmaps[1]);
}

TEST_F(SceneExtrasTest, TheFreeCameraFliesOrOrbits)
{
    const auto camera = SceneObject::Create("FreeCamera");
    const auto control = camera->AddComponent<CameraControl>();
    Input::PressKey(Key::W);
    // Long enough to fly past the limit, so the position stops at z = 100.
    RunSeconds(30);
    EXPECT_NEAR(camera->Position().z, 100, 1e-3) << "it is kept within reach of the origin";
    Input::ReleaseKey(Key::W);

    // Having a target turns flying into orbiting. The target stands at the origin, so the position
    // expected below is also the camera's offset from it.
    control->target = SceneObject::Create("Target");
    Input::TurnWheel({0, 1});
    RunFrames(2);
    EXPECT_LT(glm::distance(camera->Position(), Vec3{0, 0.6f, -3.5f}), 1e-4f);
}

TEST_F(SceneExtrasTest, APhotographLeavesItsCameraSwitchedOff)
{
    const auto camera = SceneObject::Create("Photographer")->AddComponent<Camera>();
    camera->SetClear(ClearMode::Color);
    camera->SetBackgroundColor(Color::FromHex(0xFF0000));
    // Nothing in the scene is drawn, so the picture consists of the red background alone and a
    // single pixel can vouch for it.
    camera->SetCullingMask(LayerMask::None());
    camera->Owner().SetActive(false);
    EXPECT_FALSE(PhotoGrapher{camera}.CamCapture()) << "it has nothing to draw into";

    // The image takes its size from this texture, and the camera must be off again afterwards
    // although it had to render.
    camera->SetTargetTexture(MakeAsset<RenderTexture>(32, 16));
    const auto photograph = Texture::FromImage(PhotoGrapher{camera}.CamCapture().value());
    EXPECT_EQ(photograph->Size(), Vec2(32, 16));
    EXPECT_GT(photograph->GetPixel(5, 5).r, 0.9f);
    EXPECT_FALSE(camera->Owner().ActiveSelf());
}

} // namespace
} // namespace lorimel
