#pragma once

#include "engine/object/Component.h"

namespace lorimel {

class BoxCollider;
class MeshFilter;
class ParticleSystem;
class Renderer;

/// What a tree held when this was made, parents before children and inactive objects included.
struct ComponentCollector {
    explicit ComponentCollector(const Handle<SceneObject>& root);

    /// Only the first T of each object counts.
    template <class T>
    static void Collect(const SceneObject& object, std::vector<Handle<T>>& components, bool recursive)
    {
        if (Handle<T> component = object.GetComponent<T>())
            components.push_back(std::move(component));
        if (!recursive)
            return;
        for (const SceneObject* child : object.ChildView())
            Collect(*child, components, true);
    }

    template <class T>
    static std::vector<Handle<T>> CollectAll(const Handle<SceneObject>& root)
    {
        std::vector<Handle<T>> components;
        Collect(*root, components, true);
        return components;
    }

    std::vector<Handle<SceneObject>> Transforms;
    std::vector<Handle<Renderer>> Renderers;
    Handle<Renderer> FirstRenderer;
    std::vector<Handle<BoxCollider>> BoxColliders;
    std::vector<Handle<ParticleSystem>> ParticleSystems;
    std::vector<Handle<MeshFilter>> MeshFilters;
    Handle<MeshFilter> FirstMeshFilter;
};

} // namespace lorimel
