/*
 * Switches the inspector on and off by creating and destroying one host object; the handle to it
 * doubles as the on state.
 */
#include "debug/inspector/InGameMemInspector.h"

#include "debug/inspector/hosts/CodeMemInspectorHost.h"
#include "framework/assets/SceneObjectFactory.h"

namespace lorimel {
namespace {

Handle<SceneObject>& Host()
{
    static Handle<SceneObject> host;
    return host;
}

} // namespace

bool InGameMemInspector::On()
{
    return static_cast<bool>(Host());
}

void InGameMemInspector::SetOn(bool on)
{
    if (!on) {
        // The handle is emptied first, so On is already false while the object is destroyed.
        SceneObjectFactory::Destroy(std::exchange(Host(), nullptr));
    } else if (!On()) {
        Host() = SceneObjectFactory::Create(true);
        Host()->SetName("Framework.InGameMemInspector");
        Host()->AddComponent<inspection::CodeMemInspectorHost>();
    }
}

} // namespace lorimel
