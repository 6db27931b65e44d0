/*
 * Gathers effects under one window: CloneAnimationObject puts a copy there, AddChild moves the
 * object itself. Both get their parent from Overlay, which asks for the window at each call.
 */
#include "ui/feedback/UIAnimationController.h"

#include "framework/assets/SceneObjectFactory.h"
#include "ui/window/UIManager.h"

namespace lorimel {

namespace {

Handle<SceneObject> Overlay()
{
    return UIManager::Instance().OpenWindow<UIAnimationController>()->OwnerHandle();
}

} // namespace

Handle<SceneObject> UIAnimationController::CloneAnimationObject(const Handle<SceneObject>& templateObject)
{
    return SceneObjectFactory::Clone(templateObject, Overlay());
}

Handle<SceneObject> UIAnimationController::AddChild(const Handle<SceneObject>& go)
{
    // A null object comes back as null without opening the window.
    if (go)
        go->SetParent(Overlay());
    return go;
}

} // namespace lorimel
