#include "pack/models/Occlusion.h"

#include "pack/models/Surface.h"

namespace lorimel::pack {
namespace {

constexpr int kRays = 64;
/// What lies farther away than this casts no shade.
constexpr float kReach = 0.8f;
constexpr float kLift = 0.006f;

/// Evenly spread over a half sphere about z, denser where light counts for more.
const std::vector<Vec3>& RayDirections()
{
    static const std::vector<Vec3> directions = [] {
        constexpr float kGoldenAngle = 2.39996323f;
        std::vector<Vec3> spread;
        for (int i = 0; i < kRays; ++i) {
            const float radius = std::sqrt((i + 0.5f) / kRays);
            spread.emplace_back(radius * std::cos(i * kGoldenAngle), radius * std::sin(i * kGoldenAngle),
                                std::sqrt(1 - radius * radius));
        }
        return spread;
    }();
    return directions;
}

float ShadeAt(Vec3 position, Vec3 normal, const RayScene& scene, Vec3 support, float reach)
{
    // A vertex buried in a neighbouring shape is never seen, but its value spreads over triangles that are. The
    // inside of a shape therefore counts as a crease would, not as black.
    constexpr float kInsideShade = 0.5f;
    const Quat frame = LookRotation(normal);
    const Vec3 origin = position + normal * kLift;
    float shade = 0;
    for (const Vec3& local : RayDirections()) {
        const Vec3 direction = frame * local;
        const float descent = -glm::dot(direction, support);
        const float free = descent > 0 ? std::clamp(glm::dot(origin, support) / descent, 0.0f, reach) : reach;
        const std::optional<RayScene::Hit> hit = scene.Cast(origin, direction, free);
        const float nearness = 1 - (hit ? hit->distance : free) / reach;
        shade += hit && hit->fromBehind ? kInsideShade : nearness;
    }
    return shade / kRays;
}

std::uint8_t ToByte(float share)
{
    return static_cast<std::uint8_t>(RoundToInt(255 * Clamp01(share)));
}

} // namespace

void BakeOcclusion(MeshData& mesh, const RayScene& scene, Vec3 support)
{
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        const float strength = mesh.colors[i].ToColor().a;
        mesh.colors[i].a = ToByte(1 - strength * ShadeAt(mesh.positions[i], mesh.normals[i], scene, support, kReach));
    }
}

MeshData BakeContactShadow(const MeshData& mesh, Vec3 support)
{
    constexpr float kMargin = 0.4f;
    constexpr float kCell = 0.09f;
    constexpr float kDarkest = 0.72f;
    // Clear of a rug, and of the fight for depth with the floor.
    constexpr float kHover = 0.025f;
    constexpr float kFaintLift = 0.6f;

    const Quat frame = LookRotation(support);
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max = -min;
    for (const Vec3& position : mesh.positions) {
        const Vec2 onPlane = glm::inverse(frame) * position;
        min = glm::min(min, onPlane - kMargin);
        max = glm::max(max, onPlane + kMargin);
    }
    const glm::ivec2 count = glm::min(glm::ivec2{(max - min) / kCell} + 2, 32);
    Surface patch;
    patch.AddSmoothGrid(count.x, count.y,
                        [&](float u, float v) { return frame * Vec3{min + (max - min) * Vec2{u, v}, kHover}; });

    const RayScene scene{{&mesh}};
    MeshData shadow;
    for (const auto& [position, normal] : patch.points) {
        const Vec2 onPlane = glm::inverse(frame) * position;
        const Vec2 toEdge = glm::min(onPlane - min, max - onPlane);
        const float fade = glm::smoothstep(0.0f, kMargin, std::min(toEdge.x, toEdge.y));
        const float shade = ShadeAt(position - support * kHover, support, scene, kZero, 2 * kReach);
        shadow.positions.push_back(position);
        // Lifted so that thin legs and a seat well above the floor still leave a patch that the eye reads as contact.
        shadow.colors.emplace_back(255, 255, 255, ToByte(kDarkest * fade * std::pow(shade, kFaintLift)));
    }
    std::vector<std::uint32_t>& indices = shadow.submeshes.emplace_back();
    for (const Surface::Triangle& triangle : patch.triangles)
        indices.insert(indices.end(), triangle.begin(), triangle.end());
    return shadow;
}

} // namespace lorimel::pack
