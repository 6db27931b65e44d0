#pragma once

#include "engine/ui/RectTransform.h"

namespace lorimel {

/// A component that works with its object's rectangle, and sees to it that there is one.
/// Overrides of its two hooks call them.
class UiComponent : public Component {
public:
    RectTransform& GetRectTransform() const
    {
        if (!rect_)
            rect_ = &RectTransform::Of(Owner());
        return *rect_;
    }

protected:
    void OnCreate() override { GetRectTransform(); }
    void OnFieldsChanged() override { GetRectTransform(); }

private:
    mutable Handle<RectTransform> rect_;
};

/// Calls `visit` with each enabled component of `object` that is a T. It must add and remove none.
template <class T, class Visitor>
void ForEachEnabled(const SceneObject& object, Visitor visit)
{
    for (Component* component : object.ComponentView()) {
        if (T* match = component->Enabled() ? dynamic_cast<T*>(component) : nullptr)
            visit(*match);
    }
}

/// The first enabled component of `object` that is a T, or null.
template <class T>
T* FindEnabled(const SceneObject& object)
{
    for (Component* component : object.ComponentView()) {
        if (T* match = component->Enabled() ? dynamic_cast<T*>(component) : nullptr)
            return match;
    }
    return nullptr;
}

} // namespace lorimel
