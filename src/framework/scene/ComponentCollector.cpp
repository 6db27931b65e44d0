/*
 * Takes a snapshot of a tree in the constructor: one walk for each component type, then another
 * for the objects themselves. The root must not be empty, since CollectAll dereferences it.
 */
#include "framework/scene/ComponentCollector.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "framework/scene/SceneObjectVisitor.h"

namespace lorimel {

ComponentCollector::ComponentCollector(const Handle<SceneObject>& root)
    : Transforms{root},
      Renderers(CollectAll<Renderer>(root)),
      BoxColliders(CollectAll<BoxCollider>(root)),
      ParticleSystems(CollectAll<ParticleSystem>(root)),
      MeshFilters(CollectAll<MeshFilter>(root))
{
    // VisitChildren leaves the root out, so Transforms has to start with it.
    SceneObjectVisitor::VisitChildren(root, [this](const Handle<SceneObject>& child) { Transforms.push_back(child); });
    if (!Renderers.empty())
        FirstRenderer = Renderers.front();
    if (!MeshFilters.empty())
        FirstMeshFilter = MeshFilters.front();
}

} // namespace lorimel
