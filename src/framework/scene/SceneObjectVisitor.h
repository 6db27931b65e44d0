#pragma once

#include "engine/object/Component.h"

#include <functional>

namespace lorimel {

/// Walks over the descendants of an object, inactive ones too: a child before its own children, and those before its
/// next sibling. The object itself is left out. Searching an empty handle finds nothing.
class SceneObjectVisitor {
public:
    using Objects = std::vector<Handle<SceneObject>>;
    using Condition = std::function<bool(const Handle<SceneObject>&)>;

    static Handle<SceneObject> FindChildInCondition(const Handle<SceneObject>& parent, const Condition& condition);
    static Handle<SceneObject> FindChild(const Handle<SceneObject>& parent, std::string_view name);

    /// These add to `found`.
    static void FindChildrenInCondition(const Handle<SceneObject>& parent, Objects& found, const Condition& condition);
    static void FindChildren(const Handle<SceneObject>& parent, std::string_view name, Objects& found);

    static void VisitChildren(const Handle<SceneObject>& parent,
                              const std::function<void(const Handle<SceneObject>&)>& visit);

    template <class T>
    static Handle<T> FindComponentInChildren(const Handle<SceneObject>& parent)
    {
        const Handle<SceneObject> carrier = FindChildInCondition(
            parent, [](const Handle<SceneObject>& child) { return static_cast<bool>(child->GetComponent<T>()); });
        return carrier ? carrier->GetComponent<T>() : nullptr;
    }

    /// The children still count until the end of the frame.
    static void RemoveAllChildren(const Handle<SceneObject>& parent);
};

/// The same searches, from a component's object.
class SceneBehaviourVisitor {
public:
    static Handle<SceneObject> FindChild(const Handle<Component>& obj, std::string_view name)
    {
        return obj ? SceneObjectVisitor::FindChild(obj->OwnerHandle(), name) : nullptr;
    }

    static void FindChildren(const Handle<Component>& obj, std::string_view name, SceneObjectVisitor::Objects& found)
    {
        if (obj)
            SceneObjectVisitor::FindChildren(obj->OwnerHandle(), name, found);
    }
};

} // namespace lorimel
