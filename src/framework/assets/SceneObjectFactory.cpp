/*
 * Creates, clones and destroys scene objects, with one lasting root as the parent of newly created
 * ones.
 */
#include "framework/assets/SceneObjectFactory.h"

#include "engine/object/Scene.h"
#include "framework/util/Attempt.h"

namespace lorimel {

Handle<SceneObject> SceneObjectFactory::Create(bool)
{
    return SceneObject::Create("New Object", GetDefaultRoot());
}

Handle<SceneObject> SceneObjectFactory::Clone(const Handle<SceneObject>& templateGo, const Handle<SceneObject>& parObj)
{
    if (!templateGo)
        return {};

    return Attempt([&] {
        // A given parent wins. Without one, a scene object's copy joins its parent, while a
        // template's copy gets none.
        const Handle<SceneObject> parent = parObj || templateGo->IsTemplate() ? parObj : templateGo->Parent();
        Handle<SceneObject> copy = Instantiate(templateGo, parent);
        // Under another parent the same local pose would mean another place, so the world position
        // and rotation are set again. Scale is not adjusted.
        if (parent != templateGo->Parent()) {
            copy->SetPosition(templateGo->Position());
            copy->SetRotation(templateGo->Rotation());
        }
        return copy;
    });
}

void SceneObjectFactory::Destroy(const Handle<Object>& object)
{
    // The qualified name is needed: a plain Destroy would find this method and call itself.
    lorimel::Destroy(object);
}

Handle<SceneObject> SceneObjectFactory::GetDefaultRoot()
{
    static Handle<SceneObject> defaultRoot;
    if (!defaultRoot) {
        defaultRoot = SceneObject::Create("SceneObjectFactoryRoot");
        defaultRoot->KeepAcrossScenes();
    }
    return defaultRoot;
}

} // namespace lorimel
