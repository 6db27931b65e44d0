/*
 * Finds a toggle through GetItem and, if there is one, clears its listeners before adding the
 * callback, so that binding again does not make two calls.
 */
#include "ui/window/UIWindowController.h"

#include "engine/ui/widgets/Toggle.h"

namespace lorimel {

Handle<Toggle> UIWindowController::BindValueChange(std::string_view key, std::function<void(bool)> callback,
                                                   const Handle<SceneObject>& parObj) const
{
    Handle<Toggle> toggle = GetItem<Toggle>(key, parObj);
    if (toggle) {
        toggle->onValueChanged.Clear();
        toggle->onValueChanged.Add(std::move(callback));
    }
    return toggle;
}

} // namespace lorimel
