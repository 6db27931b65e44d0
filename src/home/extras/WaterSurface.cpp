/*
 * A routine looks for the water material once a second, and the frame update scrolls whichever one
 * it last found.
 */
#include "home/extras/WaterSurface.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace lorimel {

namespace {

constexpr float kLookUpSeconds = 1;
constexpr double kSecondsPerWaveUnit = 20;

} // namespace

Routine WaterSurface::WatchMaterial()
{
    while (true) {
        co_yield Seconds{kLookUpSeconds};
        const Handle<Renderer> renderer = GetComponent<Renderer>();
        const AssetRef<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
        // A material swapped on the renderer is thus picked up or dropped at the next look.
        mat_ = material && material->Name().starts_with(matName) ? material : nullptr;
    }
}

void WaterSurface::OnUpdate()
{
    if (!mat_)
        return;
    const glm::dvec4 speed = mat_->GetVector("WaveSpeed") * mat_->GetFloat("_WaveScale");
    // Only the fraction is kept, so the offset stays small: speed 3 after 50 seconds gives 7.5,
    // stored as 0.5.
    mat_->SetVector("_WaveOffset", glm::fract(speed * (Time::Now() / kSecondsPerWaveUnit)));
}

} // namespace lorimel
