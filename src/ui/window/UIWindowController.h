#pragma once

#include "ui/window/ItemLookup.h"
#include "ui/window/UIWindow.h"

namespace lorimel {

class Toggle;

/// A window that also has look-ups which log a missing child, where `Child` would throw.
class UIWindowController : public UIWindow {
public:
    Handle<SceneObject> GetItem(std::string_view key, const Handle<SceneObject>& parObj = {}) const
    {
        return ItemLookup::Child(typeid(*this), parObj ? parObj : OwnerHandle(), key);
    }

    template <class T>
    Handle<T> GetItem(std::string_view key, const Handle<SceneObject>& parObj = {}) const
    {
        return GetItem<T>(GetItem(key, parObj));
    }

    template <class T>
    Handle<T> GetItem(const Handle<SceneObject>& go) const
    {
        return ItemLookup::ComponentOf<T>(typeid(*this), go);
    }

    /// Without a log line.
    Handle<SceneObject> TryGetItem(std::string_view key, const Handle<SceneObject>& parObj = {}) const
    {
        return FindObj(key, parObj);
    }

    /// Makes `callback` the only listener of a toggle.
    Handle<Toggle> BindValueChange(std::string_view key, std::function<void(bool)> callback,
                                   const Handle<SceneObject>& parObj = {}) const;
};

} // namespace lorimel
