/*
 * Finds a button, by path or on the wrapper's own object, and makes the given action its sole
 * click listener. A button that is not found is logged, and the empty handle goes back to the
 * caller.
 */
#include "ui/wrappers/UISceneObjectWrapper.h"

#include "engine/core/Log.h"
#include "engine/ui/widgets/Button.h"

namespace lorimel {

namespace {

Handle<Button> WithOnlyListener(Handle<Button> button, std::function<void()> action)
{
    // Clearing first means that binding again replaces the action, so a click does not run both
    // the old one and the new.
    if (button) {
        button->onClick.Clear();
        button->onClick.Add(std::move(action));
    }
    return button;
}

} // namespace

Handle<Button> UISceneObjectWrapper::BindButton(std::string_view path, std::function<void()> action) const
{
    const Handle<Button> button = GetItem<Button>(path);
    if (!button)
        Log::Error("BindButton failed, button key = {0}", path);
    return WithOnlyListener(button, std::move(action));
}

Handle<Button> UISceneObjectWrapper::BindButton(std::function<void()> action) const
{
    const Handle<Button> button = GetItem<Button>();
    if (!button)
        Log::Error("BindButton failed. game object  = {}", Name());
    return WithOnlyListener(button, std::move(action));
}

} // namespace lorimel
