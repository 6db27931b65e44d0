/*
 * Copies object trees in two passes. CopyTree first builds the objects and their components,
 * noting each source with its copy in counterparts_; Finish then copies the components' fields,
 * links the roots and runs the hooks. Both entry points check the classes before anything is
 * created, so their exception leaves nothing half built.
 */
#include "engine/object/Cloner.h"

#include "engine/reflect/ClassRegistry.h"

#include <fmt/format.h>

namespace lorimel {

Handle<SceneObject> Cloner::Clone(const SceneObject& source, std::string name, SceneObject* parent, bool asTemplate)
{
    RequireRegisteredClasses(source);
    Cloner cloner;
    SceneObject* const root = cloner.CopyTree(source, asTemplate);
    root->name_ = std::move(name);
    cloner.Finish({&root, 1}, parent);
    return root;
}

void Cloner::CloneChildrenAsRoots(const SceneObject& source)
{
    RequireRegisteredClasses(source);
    // One Cloner serves all the children, so that the map covers a component under one child that
    // refers to an object under another.
    Cloner cloner;
    std::vector<SceneObject*> roots;
    for (const SceneObject* child : source.children_)
        roots.push_back(cloner.CopyTree(*child, false));
    cloner.Finish(roots, nullptr);
}

void Cloner::RequireRegisteredClasses(const SceneObject& source)
{
    for (const Component* component : source.components_) {
        if (!component->Type()) {
            throw std::logic_error(fmt::format("cannot clone {}: its {} is not a registered class", source.Path(),
                                               PlainName(typeid(*component))));
        }
    }
    for (const SceneObject* child : source.children_)
        RequireRegisteredClasses(*child);
}

SceneObject* Cloner::CopyTree(const SceneObject& source, bool asTemplate)
{
    auto* copy = new SceneObject(source.name_, asTemplate);
    copy->localPosition_ = source.localPosition_;
    copy->localRotation_ = source.localRotation_;
    copy->localScale_ = source.localScale_;
    copy->layer_ = source.layer_;
    copy->activeSelf_ = source.activeSelf_;
    counterparts_.Add(source, *copy);

    for (Component* component : source.components_) {
        // Dereferenced without a check because RequireRegisteredClasses has already been through
        // the whole tree.
        const ComponentClass& componentClass = *ClassRegistry::Find(typeid(*component));
        Component* counterpart = componentClass.create();
        copy->Attach(counterpart);
        counterparts_.Add(*component, *counterpart);
        components_.push_back({component, counterpart, componentClass.type});
    }
    for (const SceneObject* child : source.children_)
        CopyTree(*child, asTemplate)->Link(copy);
    return copy;
}

void Cloner::Finish(std::span<SceneObject* const> roots, SceneObject* parent)
{
    // Fields wait until now because one may refer to an object that CopyTree made later than the
    // component itself.
    for (const auto& [source, copy, type] : components_)
        type->Copy(copy->Address(), source->Address(), counterparts_);

    std::vector<Handle<Component>> activated;
    for (SceneObject* root : roots) {
        root->Link(parent);
        root->PropagateActivity(activated);
    }
    for (const CopiedComponent& component : components_)
        Guard([&] { component.copy->OnFieldsChanged(); });
    // A separate loop, since Refresh may call OnCreate and OnEnable, which can look at other
    // components and should find their fields in place. For a template it returns at once.
    for (const CopiedComponent& component : components_)
        component.copy->Refresh();
}

} // namespace lorimel
