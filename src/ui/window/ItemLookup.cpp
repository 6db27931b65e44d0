/*
 * Finds children and reports failures under the name of the class that asked, so that a log line
 * leads back to the window concerned. Neither function throws on a miss itself; the caller gets an
 * empty handle and decides.
 */
#include "ui/window/ItemLookup.h"

#include "engine/core/Log.h"

namespace lorimel::ItemLookup {

Handle<SceneObject> Child(const std::type_info& asker, const Handle<SceneObject>& parent, std::string_view key)
{
    // An empty parent is treated like a missing child: one log line and an empty handle.
    Handle<SceneObject> found = parent ? parent->Find(key) : nullptr;
    if (!found)
        Log::Error("GetItem failed, window controller name : {0},  key = {1}", PlainName(asker), key);
    return found;
}

void LogMissingComponent(const std::type_info& asker, const SceneObject& object, const std::type_info& component)
{
    Log::Error("GetItem failed, window controller name : {0},  game object name = {1}, Component type:{2}",
               PlainName(asker), object.Name(), PlainName(component));
}

} // namespace lorimel::ItemLookup
