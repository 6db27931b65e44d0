/*
 * Times whole frames of a scene of 300 small moving sprites, first in motion and then with the
 * time scale at zero. MeasureSprites sets up the engine and an orthographic camera, lets
 * AddSprites fill the scene, and runs one untimed frame before either series. The first series
 * gives draw calls and frame times; the second also counts how many frames were still drawn.
 */
#include "bench/Benchmark.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace lorimel::bench {
namespace {

constexpr int kSprites = 300;
constexpr int kFrames = 240;
constexpr int kAtlasCells = 6;
constexpr int kCellPixels = 140;
constexpr int kColumns = 20;

/// Circles round the place where it starts.
class Orbit final : public Component {
    void OnStart() override { center_ = Owner().Position(); }

    void OnUpdate() override
    {
        // The start's x shifts the phase, so columns 0.45 apart are 0.45 radians apart and the
        // chips do not move in step.
        const float angle = static_cast<float>(Time::Now()) * 3 + center_.x;
        // Reckoned from the fixed centre rather than the last place, so rounding never adds up to
        // a drift.
        Owner().SetPosition(center_ + Vec3{std::cos(angle), std::sin(angle), 0} * 0.3f);
    }

    Vec3 center_ = kZero;
};

/// Chips of a board's size from one atlas, over several sorting orders, some of them glowing.
void AddSprites()
{
    constexpr int kSide = kAtlasCells * kCellPixels;
    const auto atlas = MakeAsset<Texture>(kSide, kSide, std::vector(kSide * kSide, Color32{242, 97, 75, 200}));
    for (int i = 0; i < kSprites; ++i) {
        // Chip 8 takes column 2 and row 1, at pixel (280, 140); chip 36 starts again at the first
        // cell.
        const Vec2 cell = Vec2(i % kAtlasCells, i / kAtlasCells % kAtlasCells) * float{kCellPixels};
        const Handle<SceneObject> chip = SceneObject::Create("Chip");
        // Whole-number division gives 15 rows of 20. The place is set before Orbit is added,
        // because OnStart takes it as the centre.
        chip->SetPosition(Vec3(i % kColumns, i / kColumns, 0) * 0.45f - Vec3{4.3f, 3.1f, 0});
        chip->AddComponent<Orbit>();

        const Handle<SpriteRenderer> renderer = chip->AddComponent<SpriteRenderer>();
        renderer->SetSprite(MakeAsset<Sprite>(atlas, Rect{cell.x, cell.y, kCellPixels, kCellPixels}, Vec2{0.5f}, 200));
        renderer->SetSortingOrder(i % 7);
        renderer->SetAdditive(i % 10 == 0);
    }
}

} // namespace

void MeasureSprites()
{
    const Engine engine;
    const Handle<Camera> camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(3.8f);
    camera->SetClear(ClearMode::Color);
    AddSprites();
    RunWholeFrame();

    int drawCalls = 0;
    const std::vector<double> moving = TimeEach(kFrames, [&] {
        RunWholeFrame();
        // The highest count of the series is kept, not that of its last frame.
        drawCalls = std::max(drawCalls, Graphics::Stats().drawCalls);
    });
    Report("sprites_draw_calls", drawCalls);
    Report("sprites_frame_p50_ms", Percentile(moving, 50));
    Report("sprites_frame_p95_ms", Percentile(moving, 95));

    Time::SetScale(0);
    // The counter already holds the moving frames, so only its growth from here is reported.
    const std::int64_t drawn = Graphics::Stats().framesDrawn;
    const std::vector<double> still = TimeEach(kFrames, RunWholeFrame);
    Report("still_frames_drawn", static_cast<double>(Graphics::Stats().framesDrawn - drawn));
    Report("still_frame_p50_ms", Percentile(still, 50));
}

} // namespace lorimel::bench
