/*
 * Draws meshes into a square image by casting parallel rays, four to a pixel. PictureOfMeshes fits
 * the frame around the vertices as the eye sees them, Trace finds and lights what each ray meets,
 * and EncodePng hands the averaged pixels to cairo. The vertex alpha is read as baked occlusion,
 * so the meshes have to be baked first.
 */
#include "pack/models/ModelPicture.h"

#include "pack/models/RayScene.h"

#include <cairo.h>

namespace lorimel::pack {
namespace {

constexpr int kSamplesAcross = 2;
constexpr float kFar = 100;

/// Premultiplied; clear where the ray meets nothing.
Vec4 Trace(const RayScene& scene, Vec3 origin, Vec3 direction, Vec3 toSun)
{
    // Rays start kFar in front of the origin, so twice that distance reaches equally far behind
    // it.
    const std::optional<RayScene::Hit> hit = scene.Cast(origin, direction, 2 * kFar);
    if (!hit)
        return Vec4{0};
    Vec3 normal = kZero;
    Vec4 color{0};
    for (int i = 0; i < 3; ++i) {
        normal += hit->mesh->normals[hit->corners[i]] * hit->weights[i];
        color += ToVector(hit->mesh->colors[hit->corners[i]].ToColor()) * hit->weights[i];
    }
    normal = Normalized(normal);
    // The start is lifted off the surface along the normal, so that the ray to the sun does not
    // meet the triangle it leaves.
    const bool shadowed = scene.Cast(origin + direction * hit->distance + normal * 0.02f, toSun, kFar).has_value();
    const float sun = std::max(glm::dot(normal, toSun), 0.0f) * (shadowed ? 0.45f : 1);
    // Occlusion dims the ambient light alone, down to 0.58 of it. Both lights together can exceed
    // 1, hence the clamp below.
    const Vec3 light = Vec3{0.88f, 0.86f, 0.87f} * Lerp(0.58f, 1.0f, color.a) + Vec3{0.34f, 0.32f, 0.26f} * sun;
    return {glm::min(Vec3{color} * light, kOne), 1};
}

std::string EncodePng(std::vector<std::uint32_t>& pixels, int size)
{
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, size, size, 4 * size);
    std::string png;
    const auto append = [](void* to, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(to)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    return png;
}

} // namespace

std::string PictureOfMeshes(const std::vector<MeshData>& meshes, Vec2 view, int size)
{
    const Quat eye = FromEuler({view, 0});
    std::vector<const MeshData*> all;
    Vec2 min{std::numeric_limits<float>::max()};
    Vec2 max = -min;
    for (const MeshData& mesh : meshes) {
        all.push_back(&mesh);
        for (const Vec3& position : mesh.positions) {
            // The inverse turns the vertex into the eye's space, where dropping z leaves its place
            // on the picture.
            min = glm::min(min, Vec2{glm::inverse(eye) * position});
            max = glm::max(max, Vec2{glm::inverse(eye) * position});
        }
    }
    const RayScene scene{all};
    const float span = std::max(max.x - min.x, max.y - min.y);
    // Turned with the eye, so the light falls from the same side of the picture for each view.
    const Vec3 toSun = Normalized(eye * Vec3{-0.5f, 0.6f, -0.65f});

    std::vector<std::uint32_t> pixels;
    for (int pixel = 0; pixel < size * size; ++pixel) {
        Vec4 sum{0};
        for (int sample = 0; sample < kSamplesAcross * kSamplesAcross; ++sample) {
            const Vec2 within = (Vec2{sample % kSamplesAcross, sample / kSamplesAcross} + 0.5f) / float{kSamplesAcross};
            // Row 0 is the top of the image while y grows upwards, so rows are flipped: at a size
            // of 4, pixel 0 has y = 3.
            const Vec2 offset =
                (Vec2{pixel % size, size - 1 - pixel / size} + within) / static_cast<float>(size) - 0.5f;
            sum += Trace(scene, eye * Vec3{(min + max) / 2.0f + offset * span, -kFar}, eye * kForward, toSun);
        }
        // Averaging premultiplied samples gives cairo's ARGB32 what it expects: two hits of four
        // make alpha one half and halve the colour with it.
        const Color32 color = ToColor(sum / float{kSamplesAcross * kSamplesAcross});
        pixels.push_back(std::uint32_t{color.a} << 24 | color.r << 16 | color.g << 8 | color.b);
    }
    return EncodePng(pixels, size);
}

} // namespace lorimel::pack
