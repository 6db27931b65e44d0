#pragma once

#include "engine/object/Asset.h"
#include "engine/object/SceneObject.h"

#include <functional>

namespace lorimel {

class Button;
class LabelBase;
class Sprite;

/// The short way to the named children of a template, for windows, views and cells alike.
/// A child that is missing throws an error that names the template's object and the path. "." is the object itself.
class ChildBinder {
public:
    Handle<SceneObject> Child(std::string_view path) const { return BindingRoot()->Require(path); }

    template <class T>
    Handle<T> Child(std::string_view path) const
    {
        return BindingRoot()->Require<T>(path);
    }

    /// A plain or a rich label.
    Handle<LabelBase> LabelAt(std::string_view path) const;

    /// Adds a listener to a button.
    Handle<Button> OnClick(std::string_view path, std::function<void()> listener) const;

    /// The same, with a method of this very object.
    template <class Self>
    Handle<Button> OnClick(std::string_view path, void (Self::*method)())
    {
        return OnClick(path, [self = &dynamic_cast<Self&>(*this), method] { (self->*method)(); });
    }

    /// A text key is localised.
    void SetText(std::string_view path, std::string_view text) const;
    void SetSprite(std::string_view path, const AssetRef<Sprite>& sprite) const;
    void SetVisible(std::string_view path, bool visible) const { Child(path)->SetActive(visible); }

    /// Plays a state of the Animator there, and gives the length of the clip of that name, or 0.
    float PlayAnimation(const std::string& state, std::string_view path = ".") const;

protected:
    virtual ~ChildBinder() = default;

    virtual const Handle<SceneObject>& BindingRoot() const = 0;
};

} // namespace lorimel
