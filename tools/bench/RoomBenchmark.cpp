#include "app/RegisterModules.h"
#include "bench/Benchmark.h"
#include "engine/host/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/effects/PostProcessLayer.h"
#include "sdk/online/bundles/DownloadedBundles.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel::bench {
namespace {

constexpr int kFrames = 90;

} // namespace

void MeasureRoom()
{
    const Engine engine;
    RegisterModules();
    LinkPackagedBundles();
    const Handle<SceneObject> room =
        Instantiate(ResourcesManager::Instance().LoadResource<SceneObject>("rooms/samples/SampleCorner"));
    const Handle<SceneObject> eye = room->Require("Eye");
    const Handle<SceneObject> sofa = room->Require("Sofa");
    eye->GetComponent<Camera>()->SetClear(ClearMode::Color);
    eye->GetOrAddComponent<PostProcessLayer>();
    const Handle<PostProcessVolume> look = eye->GetOrAddComponent<PostProcessVolume>();
    look->bloom = Bloom{};
    look->colorGrading = ColorGrading{.contrast = 1.04f, .saturation = 1.08f, .vignette = 0.2f};
    RunWholeFrame();

    const auto measure = [](std::string_view name, const std::function<void()>& change) {
        const auto frame = [&] {
            change();
            RunWholeFrame();
        };
        Report(name, Percentile(TimeEach(kFrames, frame), 95));
    };
    while (Graphics::PrepareFrame())
        Graphics::DrawFrame();
    measure("corner_kept_frame_p95_ms", Graphics::Invalidate);
    measure("corner_flight_frame_p95_ms", [&] { eye->SetPosition(eye->Position() + kRight * 0.005f); });
    measure("corner_bounce_frame_p95_ms", [&] { sofa->SetPosition(sofa->Position() + kUp * 0.002f); });
    Report("corner_triangles", Graphics::Stats().triangles);
    measure("corner_settle_frame_p95_ms", [&] {
        if (!Graphics::PrepareFrame())
            eye->SetPosition(eye->Position() + kRight * 0.005f);
    });
}

} // namespace lorimel::bench
