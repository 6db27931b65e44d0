/*
 * Checks how meshes are drawn by building small scenes of flat walls and reading single pixels
 * back. The tests cover depth and facing, meshes whose lists are read again on demand, sunlight
 * and shadows, the reuse of an unchanged solid picture, and post-processing. The fixture fixes the
 * ambient light so that expected grey levels can be worked out by hand. Several tests change one
 * scene step by step, so their checks depend on the order in which they stand.
 */
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTest.h"
#include "engine/render/effects/PostProcessLayer.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/Lighting.h"

namespace lorimel {
namespace {

class SolidDrawing : public RenderTest {
protected:
    static constexpr Color kGrey{0.5f, 0.5f, 0.5f};

    // Flat ambient light alone gives a lit kGrey wall 0.5 * 0.4 = 0.2, the level that the sun test
    // starts from.
    SolidDrawing() { Lighting::Current() = {.ambientSource = AmbientSource::Flat, .ambientColor = {0.4f, 0.4f, 0.4f}}; }
    // The lighting settings are shared, so the defaults are put back for the tests that follow.
    ~SolidDrawing() override { Lighting::Current() = {}; }

    /// A square that faces the camera.
    static Handle<MeshRenderer> AddWall(Shading shading, Color color, Vec3 position, float size)
    {
        MeshData square{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}},
                        .submeshes = {{0, 1, 2, 2, 3, 0}}};
        square.RecalculateNormals();

        const Handle<SceneObject> wall = SceneObject::Create("Wall");
        wall->SetPosition(position);
        // The corners lie at -1 and 1, two units apart, so a scale of half the size makes the wall
        // exactly that wide.
        wall->SetLocalScale(size / 2);
        wall->AddComponent<MeshFilter>()->SetMesh(MakeAsset<Mesh>(square));
        const Handle<MeshRenderer> renderer = wall->AddComponent<MeshRenderer>();
        renderer->SetMaterial(MakeAsset<Material>(shading, color));
        return renderer;
    }

    static Color32 Level(float level) { return Color{level, level, level}; }
};

TEST_F(SolidDrawing, TheNearestFrontFaceShows)
{
    camera_->SetOrthographic(false);
    const auto front = AddWall(Shading::Unlit, {0.5f, 0, 0}, {0, 0, 0}, 4);
    // The green wall is added later but stands one unit farther from the camera at z = -10, so
    // depth and not the order of creation must decide.
    AddWall(Shading::Unlit, kGreen.ToColor(), {0, 0, 1}, 8);
    EXPECT_THAT(PixelAt(0, 0), Shows(Color32{128, 0, 0}));

    MaterialPropertyBlock block;
    block.SetColor(Material::kColor, kBlue.ToColor());
    front->SetPropertyBlock(block);
    // A negative x scale mirrors the square and reverses the winding of its triangles on screen.
    // It must still count as facing the camera.
    front->Owner().SetLocalScale({-2, 2, 2});
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlue));
    // After half a turn the wall shows its back, which is not drawn, so the green wall behind it
    // appears.
    front->Owner().SetEuler({0, 180, 0});
    EXPECT_THAT(PixelAt(0, 0), Shows(kGreen));
}

TEST_F(SolidDrawing, AMeshThatCanBeReadAgainIsDrawnWithoutItsListsOnceTheDeviceHasThem)
{
    MeshData square{.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}}, .submeshes = {{0, 1, 2, 2, 3, 0}}};
    square.RecalculateNormals();
    MeshData file = square;
    int reads = 0;
    // The reader captures by reference, so a later change to file reaches the mesh at its next
    // read, and reads counts how often it was asked.
    const AssetRef<Mesh> mesh = MakeAsset<Mesh>(square, [&] {
        ++reads;
        return file;
    });
    const auto wall = AddWall(Shading::Unlit, {0.5f, 0, 0}, {0, 0, 0}, 4);
    wall->Owner().GetComponent<MeshFilter>()->SetMesh(mesh);
    EXPECT_THAT(PixelAt(0, 0), Shows(Color32{128, 0, 0}));

    MaterialPropertyBlock block;
    block.SetColor(Material::kColor, kBlue.ToColor());
    wall->SetPropertyBlock(block);
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlue));
    // Both pictures, the second with a new colour, were drawn without going back to the reader.
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(mesh->IndexCount(0), 6U);
    EXPECT_EQ(mesh->Data().positions, square.positions);
    // Asking for the positions took the one read; the drawing before it took none.
    EXPECT_EQ(reads, 1);

    // A file that no longer gives the mesh that was loaded gives no triangles, rather than ones out of range.
    mesh->LetGoOfData();
    // Three indices now stand where six were loaded, and that mismatch is the one expected fault.
    file.submeshes = {{0, 1, 2}};
    ExpectFaults(1);
    EXPECT_TRUE(mesh->Data().submeshes.at(0).empty());
    EXPECT_EQ(mesh->IndexCount(0), 0U);
    block.SetColor(Material::kColor, kGreen.ToColor());
    wall->SetPropertyBlock(block);
    // The wall has no triangles left, so the black clear colour shows even though its new colour
    // is green.
    EXPECT_THAT(PixelAt(0, 0), Shows(kBlack));
}

TEST_F(SolidDrawing, TheSunLightsAndCastsShadows)
{
    AddWall(Shading::Lit, kGrey, {0, 0, 0}, 10);
    // This small wall covers x from -4 to -2 on screen, clear of both points that are read. It is
    // there only to cast a shadow.
    AddWall(Shading::Lit, kGrey, {-3, 0, -3}, 2);
    EXPECT_THAT(PixelAt(0, 0), Shows(Level(0.2f)));

    const Handle<Light> sun = SceneObject::Create("Sun")->AddComponent<Light>();
    sun->shadowStrength = 1;
    // An unturned sun shines straight along z onto the wall and adds its full 0.5 to the ambient
    // 0.2.
    EXPECT_THAT(PixelAt(0, 0), Shows(Level(0.7f)));
    // At 45 degrees light moves as far along x as along z, so the shadow of the wall at (-3, 0,
    // -3) lands around (0, 0, 0).
    sun->Owner().SetEuler({0, 45, 0});
    EXPECT_THAT(PixelAt(0, 0), Shows(Level(0.2f)));
    // Outside the shadow the slanted sun gives 0.5 * (0.4 + 0.707) = 0.55, about 141 of 255.
    EXPECT_GT(PixelAt(3, 0).r, 140);
}

TEST_F(SolidDrawing, AStillSceneIsKeptUnderMovingSprites)
{
    const auto wall = AddWall(Shading::Lit, kGrey, {0, 0, 0}, 10);
    const auto sprite = Show(Square(kRed));
    const Handle<Light> lamp = SceneObject::Create("Lamp")->AddComponent<Light>();
    lamp->type = LightType::Point;
    // The first capture draws the solid scene once, so that the cases below count only what their
    // own change causes.
    Graphics::CaptureScreen();

    // Each case holds a name, a change and the number of solid passes it may cost. The changes add
    // up, as the scene is not reset between cases.
    const std::tuple<const char*, std::function<void()>, int> kCases[] = {
        {"a sprite", [&] { sprite->Owner().SetPosition({1, 0, 0}); }, 0},
        {"a mesh", [&] { wall->Owner().SetPosition({1, 0, 0}); }, 1},
        {"a material", [&] { wall->OwnMaterial()->SetFloat(Material::kGloss, 1); }, 1},
        {"a lamp", [&] { lamp->intensity = 2; }, 1},
        {"the ambient light", [] { Lighting::Current().ambientSource = AmbientSource::Sky; }, 1},
        {"the camera", [&] { camera_->SetOrthographicSize(4); }, 1},
    };
    for (const auto& [what, change, passes] : kCases) {
        const auto before = Graphics::Stats().solidPasses;
        change();
        Graphics::CaptureScreen();
        EXPECT_EQ(Graphics::Stats().solidPasses - before, passes) << what;
    }
}

TEST_F(SolidDrawing, ARestingSceneReachesFullDetailAndThenNeedsNoFrames)
{
    // The tilt gives the wall slanted edges, where a difference in detail would show.
    AddWall(Shading::Lit, kGrey, {0, 0, 0}, 8)->Owner().SetEuler({0, 0, 20});
    camera_->Owner().AddComponent<PostProcessLayer>();
    SceneObject::Create("Look")->AddComponent<PostProcessVolume>()->colorGrading = ColorGrading{.exposure = 2};
    const AssetRef<Texture> atOnce = Graphics::CaptureScreen();

    // A frame without the camera makes it forget its picture, and the device free what it draws meshes on.
    camera_->SetEnabled(false);
    Graphics::PrepareFrame();
    Graphics::DrawFrame();
    camera_->SetEnabled(true);
    // PrepareFrame returns false once nothing is left to draw. The limit makes a scene that never
    // comes to rest fail instead of looping forever.
    for (int frame = 0; Graphics::PrepareFrame(); ++frame) {
        ASSERT_LT(frame, 20);
        Graphics::DrawFrame();
    }
    // The picture reached over several frames must match the one captured in a single go, pixel
    // for pixel.
    EXPECT_TRUE(std::ranges::equal(Graphics::CaptureScreen()->Pixels(), atOnce->Pixels()));
}

TEST_F(SolidDrawing, BloomAndGradingCanBeTakenAwayOneByOne)
{
    AddWall(Shading::Unlit, Color::White(), {0, 0, 0}, 4);
    camera_->Owner().AddComponent<PostProcessLayer>();
    const auto volume = SceneObject::Create("Look")->AddComponent<PostProcessVolume>();
    volume->bloom = Bloom{.intensity = 1};
    volume->colorGrading = ColorGrading{.filter = kRed.ToColor()};
    // The wall ends at x = 2, so this point lies two pixels outside it and only bloom can brighten
    // it.
    EXPECT_GT(PixelAt(2.2f, 0).r, 20);

    volume->bloom.reset();
    EXPECT_THAT(PixelAt(2.2f, 0), Shows(kBlack));
    // Grading still works without bloom: the red filter leaves only the red of the white wall.
    EXPECT_THAT(PixelAt(0, 0), Shows(kRed));
    volume->SetEnabled(false);
    EXPECT_THAT(PixelAt(0, 0), Shows(kWhite));
}

} // namespace
} // namespace lorimel
