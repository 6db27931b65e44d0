#pragma once

#include "engine/core/Signal.h"
#include "engine/object/Component.h"

namespace lorimel {

/// The one world of live objects, and the loading that replaces all but those kept across scenes.
class Scene {
public:
    /// Gives the template of a named scene, whose children become the scene's root objects.
    using Source = std::function<Handle<SceneObject>(const std::string& name)>;
    static void SetSource(Source source);

    /// Takes effect at the start of the next frame.
    static void Load(std::string name);
    static const std::string& ActiveName();

    /// Raised with the scene's name, after its objects were created and before they start.
    static Signal<const std::string&>& Loaded();

    static std::span<SceneObject* const> Roots() { return RootList(false); }

    /// The first active object, at any depth, that the path's first name matches and that holds the rest of it.
    static Handle<SceneObject> Find(std::string_view path);

    template <class T>
    static std::vector<Handle<T>> FindComponents(Search search = Search::Active)
    {
        std::vector<Handle<T>> found;
        for (const SceneObject* root : Roots()) {
            if (root->IsSearched(search))
                root->CollectComponentsInTree(found, search);
        }
        return found;
    }

    template <class T>
    static Handle<T> FindComponent(Search search = Search::Active)
    {
        const std::vector<Handle<T>> found = FindComponents<T>(search);
        return found.empty() ? Handle<T>{} : found.front();
    }

    /// Shuts the world down at once, newest root first. Not for use inside a frame.
    static void DestroyEverything();

private:
    friend class FrameLoop;
    friend class SceneObject;
    friend void Destroy(const Handle<Object>& object);

    static std::vector<SceneObject*>& RootList(bool ofTemplates);
    static void FinishPendingLoad();
    static void Doom(Object& object);
    static void FinishDestruction();
    static void DestroyNow(Component& component);
    static void DestroyNow(SceneObject& object);
    static void RetireTree(SceneObject& object);
};

/// Destroys a scene object with its tree, or a single component, at the end of this frame. Its routines are never
/// resumed from now on. An empty or dead handle is ignored.
void Destroy(const Handle<Object>& object);

/// Clones a template or a live object into the scene, as "Name(Clone)", with the source's local pose. Described
/// fields are copied; references into the cloned tree are remapped, and those to the outside kept.
Handle<SceneObject> Instantiate(const Handle<SceneObject>& source, const Handle<SceneObject>& parent = {});

/// Clones the component's object, and gives the component's counterpart on the clone.
template <std::derived_from<Component> T>
Handle<T> Instantiate(const Handle<T>& source, const Handle<SceneObject>& parent = {})
{
    return Instantiate(source->OwnerHandle(), parent)->template GetComponent<T>();
}

/// Clones into a new template of the same name, which can be changed without touching the source.
Handle<SceneObject> CloneAsTemplate(const Handle<SceneObject>& source);

} // namespace lorimel
