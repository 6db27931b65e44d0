/// Look-ups that log what is missing and give an empty handle, for code that can go on without a child.
#pragma once

#include "engine/object/SceneObject.h"

namespace lorimel::ItemLookup {

/// `asker` is the class that the log names.
Handle<SceneObject> Child(const std::type_info& asker, const Handle<SceneObject>& parent, std::string_view key);
void LogMissingComponent(const std::type_info& asker, const SceneObject& object, const std::type_info& component);

/// No object gives no component, and no log line.
template <class T>
Handle<T> ComponentOf(const std::type_info& asker, const Handle<SceneObject>& object)
{
    Handle<T> found = object ? object->GetComponent<T>() : Handle<T>{};
    if (object && !found)
        LogMissingComponent(asker, *object, typeid(T));
    return found;
}

} // namespace lorimel::ItemLookup
