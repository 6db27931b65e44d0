#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel {

/// A component on a new object of that name, which outlasts scene loads.
template <class T>
Handle<T> AddToLastingObject(std::string name)
{
    const Handle<SceneObject> object = SceneObject::Create(std::move(name));
    object->KeepAcrossScenes();
    return object->AddComponent<T>();
}

} // namespace lorimel
