/*
 * Searches and walks a tree of scene objects by recursion, depth first. The name searches hand a
 * name test to the condition searches. The single search recurses by itself so that it can stop at
 * the first match, while the collecting one rides on VisitChildren and sees the whole tree.
 */
#include "framework/scene/SceneObjectVisitor.h"

#include "engine/object/Scene.h"

namespace lorimel {

namespace {

SceneObjectVisitor::Condition Named(std::string_view name)
{
    // This captures the view, not the characters, so the condition must not outlive the caller's
    // name. Both uses here end within the call.
    return [name](const Handle<SceneObject>& object) { return object->Name() == name; };
}

} // namespace

Handle<SceneObject> SceneObjectVisitor::FindChildInCondition(const Handle<SceneObject>& parent,
                                                             const Condition& condition)
{
    if (!parent)
        return {};
    for (const Handle<SceneObject>& child : parent->Children()) {
        if (Handle<SceneObject> found = condition(child) ? child : FindChildInCondition(child, condition))
            return found;
    }
    return {};
}

Handle<SceneObject> SceneObjectVisitor::FindChild(const Handle<SceneObject>& parent, std::string_view name)
{
    return FindChildInCondition(parent, Named(name));
}

void SceneObjectVisitor::FindChildrenInCondition(const Handle<SceneObject>& parent, Objects& found,
                                                 const Condition& condition)
{
    if (!parent)
        return;
    VisitChildren(parent, [&](const Handle<SceneObject>& child) {
        if (condition(child))
            found.push_back(child);
    });
}

void SceneObjectVisitor::FindChildren(const Handle<SceneObject>& parent, std::string_view name, Objects& found)
{
    FindChildrenInCondition(parent, found, Named(name));
}

// The parent must not be empty: FindChildrenInCondition checks that before it comes here.
void SceneObjectVisitor::VisitChildren(const Handle<SceneObject>& parent,
                                       const std::function<void(const Handle<SceneObject>&)>& visit)
{
    for (const Handle<SceneObject>& child : parent->Children()) {
        visit(child);
        VisitChildren(child, visit);
    }
}

void SceneObjectVisitor::RemoveAllChildren(const Handle<SceneObject>& parent)
{
    for (const Handle<SceneObject>& child : parent->Children())
        Destroy(child);
}

} // namespace lorimel
