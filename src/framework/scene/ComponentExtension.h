#pragma once

#include "engine/object/Scene.h"

namespace lorimel {

/// Components of an object that may be missing: an empty handle gives an empty one, and never throws.
class SceneObjectBehaviour {
public:
    template <class T>
    static Handle<T> GetOrCreateComponent(const Handle<SceneObject>& obj)
    {
        return obj ? obj->GetOrAddComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> SafeGetComponent(const Handle<SceneObject>& obj)
    {
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

/// The same for the object that carries a component.
class Component_Extension {
public:
    template <class T>
    static Handle<T> GetOrCreateComponent(const Handle<Component>& obj)
    {
        return obj ? obj->Owner().GetOrAddComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> SafeGetComponent(const Handle<Component>& obj)
    {
        return obj ? obj->GetComponent<T>() : nullptr;
    }
};

class SceneBehaviourComponent {
public:
    template <class T>
    static Handle<T> AddComponent(const Handle<Component>& obj)
    {
        return obj ? obj->Owner().AddComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> GetComponent(const Handle<Component>& obj)
    {
        return Component_Extension::SafeGetComponent<T>(obj);
    }
};

/// Image effects on a camera, at most one of each class.
class PostProcessingUtils {
public:
    template <class Effect>
    static Handle<Effect> AddPostProcessing(const Handle<Component>& camera)
    {
        return Component_Extension::GetOrCreateComponent<Effect>(camera);
    }

    template <class Effect>
    static void RemovePostProcessing(const Handle<Component>& camera)
    {
        Destroy(Component_Extension::SafeGetComponent<Effect>(camera));
    }
};

} // namespace lorimel
