#pragma once

#include "ui/window/ChildBinder.h"
#include "ui/window/ItemLookup.h"
#include "ui/wrappers/SceneObjectWrapper.h"

namespace lorimel {

/// The base of a cell or group that is no component. It binds its children as a window does; the GetItem family logs
/// a missing child, and the TryGetItem family is silent. A wrapper must not move once it has bound a method.
class UISceneObjectWrapper : public SceneObjectWrapper, public ChildBinder {
public:
    using SceneObjectWrapper::SceneObjectWrapper;

    Handle<SceneObject> GetItem(std::string_view path) const
    {
        return ItemLookup::Child(typeid(*this), GetSceneObject(), path);
    }

    template <class T>
    Handle<T> GetItem(std::string_view path = ".") const
    {
        return GetItem<T>(GetItem(path));
    }

    template <class T>
    Handle<T> GetItem(const Handle<SceneObject>& object) const
    {
        return ItemLookup::ComponentOf<T>(typeid(*this), object);
    }

    Handle<SceneObject> TryGetItem(std::string_view path) const
    {
        return GetSceneObject() ? GetSceneObject()->Find(path) : nullptr;
    }

    template <class T>
    Handle<T> TryGetItem(std::string_view path = ".") const
    {
        return GetSceneObject() ? GetSceneObject()->Find<T>(path) : nullptr;
    }

    /// Makes `action` the only listener of the button there, or of its own.
    Handle<Button> BindButton(std::string_view path, std::function<void()> action) const;
    Handle<Button> BindButton(std::function<void()> action) const;

private:
    const Handle<SceneObject>& BindingRoot() const final { return GetSceneObject(); }
};

} // namespace lorimel
