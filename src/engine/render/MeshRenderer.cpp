/*
 * Turns the mesh of the object's `MeshFilter` into entries of a draw list, one for each submesh.
 * The mesh is looked up anew for bounds and for drawing, so a changed filter needs no notice here.
 * A submesh's paint decides its path: solid materials go in with lightmap and shadow data, the
 * rest as flat meshes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/lighting/Lighting.h"

namespace lorimel {
namespace {

// `Immortal` is called without arguments, so this default initialiser is what makes the shared
// material lit.
struct PlainLit {
    Material material{Shading::Lit};
};

} // namespace

Bounds MeshRenderer::LocalBounds() const
{
    const Mesh* mesh = FindMesh();
    return mesh ? mesh->LocalBounds() : Bounds{};
}

void MeshRenderer::Draw(DrawList& list)
{
    const Mesh* mesh = FindMesh();
    if (!mesh)
        return;
    const auto& lightmaps = Lighting::Current().lightmaps;
    // An index of -1, or one past the end of the current list, draws without a lightmap.
    const bool hasLightmap = LightmapIndex() >= 0 && LightmapIndex() < std::ssize(lightmaps);

    list.SetTransform(Owner().LocalToWorld());
    for (int submesh = 0; submesh < mesh->SubmeshCount(); ++submesh) {
        Paint paint = PaintOf(submesh);
        // Without normals the material stays null, which leads to the flat branch below.
        if (!paint.material && mesh->HasNormals())
            paint.material = &Immortal<PlainLit>().material;

        if (paint.material && paint.material->IsSolid()) {
            list.AddSolid({.mesh = mesh,
                           .submesh = submesh,
                           .localToWorld = Owner().LocalToWorld(),
                           .paint = paint,
                           .lightmap = hasLightmap ? lightmaps[LightmapIndex()].color.Get() : nullptr,
                           .lightmapScaleOffset = LightmapScaleOffset(),
                           .castsShadow = castShadows_});
        } else {
            list.AddFlatMesh(paint, *mesh, submesh);
        }
    }
}

const Mesh* MeshRenderer::FindMesh() const
{
    const Handle<MeshFilter> filter = GetComponent<MeshFilter>();
    return filter ? filter->GetMesh().Get() : nullptr;
}

} // namespace lorimel
