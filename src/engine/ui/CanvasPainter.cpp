/*
 * Walks a canvas's tree depth first and adds each visible graphic's quads to the draw list, a
 * parent before its children. An Appearance is handed down by value, so an object's modifiers
 * affect its own subtree and not its siblings. Masks and clips are opened before the children are
 * painted and closed afterwards in reverse order, so each opening needs its closing.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Immortal.h"
#include "engine/particles/EffectRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/UiMesh.h"

namespace lorimel {

namespace {

constexpr const char* kGreyShader = R"(
vec4 Shade()
{
    vec4 color = texture(_MainTex, uv) * tint;
    float light = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(vec3(light), color.a);
})";

struct GreyMaterial {
    Material material{MakeAsset<Shader>(kGreyShader)};
};

void ApplyModifiers(const SceneObject& object, Appearance& appearance)
{
    ForEachEnabled<IAppearanceModifier>(object, [&](const auto& modifier) { modifier.Modify(appearance); });
}

// Recurses to the topmost ancestor and applies modifiers on the way back down, outermost first.
// The object's own are left out, since PaintTree applies them and they would otherwise count
// twice.
Appearance InheritedBy(const SceneObject& object)
{
    const Handle<SceneObject> parent = object.Parent();
    if (!parent)
        return {};
    Appearance appearance = InheritedBy(*parent);
    ApplyModifiers(*parent, appearance);
    return appearance;
}

} // namespace

void CanvasPainter::Paint(const Canvas& canvas, DrawList& list)
{
    CanvasPainter{canvas, list}.PaintTree(canvas.Owner(), InheritedBy(canvas.Owner()));
}

CanvasPainter::CanvasPainter(const Canvas& canvas, DrawList& list) : list_(list)
{
    const Camera& camera = list.GetCamera();
    const Vec3 origin = canvas.Root().Owner().Position();
    // Measures how far one world unit along the camera's up direction reaches on screen, at the
    // root canvas's position.
    const Vec2 step = camera.WorldToScreenPoint(origin + camera.Owner().Up()) - camera.WorldToScreenPoint(origin);
    pixelsPerWorldUnit_ = glm::length(step);
}

void CanvasPainter::PaintTree(const SceneObject& object, Appearance appearance)
{
    ApplyModifiers(object, appearance);
    if (appearance.alpha <= 0)
        return;

    Graphic* const graphic = FindEnabled<Graphic>(object);
    // A mask without an enabled graphic is ignored, which is why the graphic can be dereferenced
    // below wherever mask is set.
    const Mask* const mask = graphic ? FindEnabled<Mask>(object) : nullptr;
    if (graphic && (!mask || mask->ShowsGraphic()))
        PaintGraphic(*graphic, appearance);
    ForEachEnabled<EffectRenderer>(object, [&](EffectRenderer& effect) {
        if (effect.DrawsWithCanvas())
            effect.DrawFaded(list_, appearance.alpha);
    });
    if (object.ChildCount() == 0)
        return;

    if (mask) {
        list_.BeginMask();
        // The shape takes the distortion but not the inherited alpha or grey, so fading the tree
        // does not thin out its mask.
        PaintGraphic(*graphic, {.distortion = appearance.distortion});
        list_.EndMask();
    }
    const RectMask* const clip = FindEnabled<RectMask>(object);
    if (clip) {
        // Set again here because PaintGraphic may have been skipped, leaving another object's
        // transform in the list.
        list_.SetTransform(appearance.distortion * object.LocalToWorld());
        list_.PushClip(clip->Area());
    }
    PaintChildren(object, appearance);
    if (clip)
        list_.PopClip();
    if (mask)
        list_.PopMask();
}

void CanvasPainter::PaintChildren(const SceneObject& object, const Appearance& appearance)
{
    for (const SceneObject* child : object.ChildView()) {
        if (Canvas::ContinuesInto(*child))
            PaintTree(*child, appearance);
    }
}

void CanvasPainter::PaintGraphic(Graphic& graphic, const Appearance& appearance)
{
    const float alpha = Clamp01(graphic.Alpha()) * appearance.alpha;
    const Mat4& localToWorld = graphic.Owner().LocalToWorld();
    // The length of the matrix's y column is the world size of one local unit upwards.
    const float scale = glm::length(Vec3{localToWorld[1]});
    if (alpha <= 0 || scale <= 0)
        return;

    const UiMesh& mesh = graphic.MeshAt(scale * pixelsPerWorldUnit_);
    std::span<const Vertex> vertices = mesh.Vertices();
    // Kept from one graphic to the next, so that a panel fading in allocates nothing once it has grown.
    thread_local std::vector<Vertex> faded;
    if (alpha < 1) {
        faded.assign(vertices.begin(), vertices.end());
        // Adding 0.5 rounds, as the cast cuts off: 255 at alpha 0.5 becomes 128.
        for (Vertex& vertex : faded)
            vertex.color.a = static_cast<std::uint8_t>(vertex.color.a * alpha + 0.5f);
        vertices = faded;
    }

    const bool greyed = appearance.greyed || graphic.Greyed();
    // Grey replaces the graphic's own material altogether.
    const Material* material = greyed ? &Immortal<GreyMaterial>().material : graphic.GetMaterial().Get();
    list_.SetTransform(appearance.distortion * localToWorld);
    for (const UiMesh::Run& run : mesh.Runs())
        list_.AddQuads({run.texture.Get(), material}, vertices.subspan(run.first, run.count));
}

} // namespace lorimel
