/*
 * Holds the world's roots, templates, scene name and list of doomed objects, and puts off both
 * loading and destroying. Load and Doom just record what is wanted; FinishPendingLoad and
 * FinishDestruction carry it out later. A tree is destroyed in two passes, the hooks first and the
 * retiring after, so that a hook can still reach the rest of its tree.
 */
#include "engine/object/Scene.h"

#include "engine/core/Immortal.h"
#include "engine/object/Cloner.h"

#include <optional>

namespace lorimel {

namespace {

struct World {
    std::vector<SceneObject*> roots;
    std::vector<SceneObject*> templates;
    std::vector<Handle<Object>> doomed;
    Scene::Source source;
    std::string activeName;
    std::optional<std::string> pendingName;
    Signal<const std::string&> loaded;
};

World& TheWorld()
{
    return Immortal<World>();
}

Handle<SceneObject> FindActive(std::span<SceneObject* const> objects, std::string_view name, std::string_view rest)
{
    for (SceneObject* object : objects) {
        if (!object->ActiveSelf())
            continue;
        // An empty rest makes Find return the object itself. A match that lacks the rest, or whose
        // target is switched off, does not end the search: it goes on among the children.
        Handle<SceneObject> found = object->Name() == name ? object->Find(rest) : nullptr;
        if (!found || !found->ActiveInHierarchy())
            found = FindActive(object->ChildView(), name, rest);
        if (found)
            return found;
    }
    return {};
}

} // namespace

void Scene::SetSource(Source source)
{
    TheWorld().source = std::move(source);
}

void Scene::Load(std::string name)
{
    TheWorld().pendingName = std::move(name);
}

const std::string& Scene::ActiveName()
{
    return TheWorld().activeName;
}

Signal<const std::string&>& Scene::Loaded()
{
    return TheWorld().loaded;
}

Handle<SceneObject> Scene::Find(std::string_view path)
{
    const std::string_view name = path.substr(0, path.find('/'));
    // "A/B/C" gives the name "A" and the rest "B/C". For a plain "A" the min holds the start at 1,
    // where substr gives an empty rest instead of throwing.
    return FindActive(Roots(), name, path.substr(std::min(name.size() + 1, path.size())));
}

void Scene::DestroyEverything()
{
    World& world = TheWorld();
    // The list is read afresh each round, so roots made by a destroy hook go too.
    while (!world.roots.empty()) {
        Doom(*world.roots.back());
        FinishDestruction();
    }
    world.activeName.clear();
    world.pendingName.reset();
}

std::vector<SceneObject*>& Scene::RootList(bool ofTemplates)
{
    return ofTemplates ? TheWorld().templates : TheWorld().roots;
}

void Scene::FinishPendingLoad()
{
    World& world = TheWorld();
    if (!world.pendingName)
        return;
    // Taken out before anything can fail or call Load again: a failed load is not retried, and a
    // new request is kept for later.
    const std::string name = *std::exchange(world.pendingName, std::nullopt);
    const Handle<SceneObject> contents = world.source ? world.source(name) : nullptr;
    // Checked before the old scene is doomed, so an unknown name leaves it standing.
    if (!contents)
        throw std::runtime_error("there is no scene named " + name);

    for (SceneObject* root : world.roots) {
        if (!root->keptAcrossScenes_)
            Doom(*root);
    }
    FinishDestruction();
    world.activeName = name;
    Cloner::CloneChildrenAsRoots(*contents);
    world.loaded.Raise(name);
}

void Scene::Doom(Object& object)
{
    object.doomed_ = true;
    TheWorld().doomed.emplace_back(&object);

    // Descendants are listed too: moving one out of a doomed tree does not save it.
    if (auto* sceneObject = dynamic_cast<SceneObject*>(&object)) {
        // Components are flagged but not listed, as they go with their object.
        for (Component* component : sceneObject->components_)
            component->doomed_ = true;
        for (SceneObject* child : sceneObject->children_)
            Doom(*child);
    }
}

void Scene::FinishDestruction()
{
    // By index: a destroy hook may doom more.
    auto& doomed = TheWorld().doomed;
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Null for a descendant that went with an earlier entry's tree; both casts then give null
        // and skip it.
        Object* object = doomed[i].Get();
        if (auto* sceneObject = dynamic_cast<SceneObject*>(object))
            DestroyNow(*sceneObject);
        else if (auto* component = dynamic_cast<Component*>(object))
            DestroyNow(*component);
    }
    doomed.clear();
}

void Scene::DestroyNow(Component& component)
{
    component.RunDestroyHooks();
    std::erase(component.Owner().components_, &component);
    ++SceneObject::treeRevision_;
    component.Retire();
}

void Scene::DestroyNow(SceneObject& object)
{
    for (const Handle<Component>& component : object.GetComponentsInChildren<Component>(Search::IncludeInactive))
        component->RunDestroyHooks();
    RetireTree(object);
}

void Scene::RetireTree(SceneObject& object)
{
    while (!object.components_.empty())
        DestroyNow(*object.components_.back());
    while (!object.children_.empty())
        RetireTree(*object.children_.back());
    // Unlinking shrinks the parent's child list, which is what ends the loop above in the caller.
    // Retire comes last because it may free the object.
    object.Unlink();
    object.activeInHierarchy_ = false;
    object.Retire();
}

void Destroy(const Handle<Object>& object)
{
    if (object && !object->IsDoomed())
        Scene::Doom(*object);
}

Handle<SceneObject> Instantiate(const Handle<SceneObject>& source, const Handle<SceneObject>& parent)
{
    return Cloner::Clone(*source, source->Name() + "(Clone)", parent.Get(), parent && parent->IsTemplate());
}

Handle<SceneObject> CloneAsTemplate(const Handle<SceneObject>& source)
{
    return Cloner::Clone(*source, source->Name(), nullptr, true);
}

} // namespace lorimel
