#pragma once

#include "engine/object/Component.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/SubjectAggregation.h"

namespace lorimel {

/// An event bus of a scene object's own.
class SceneSubject final : public Component, public SubjectAggregation {
public:
    /// A fresh event to fill and fire.
    template <class T>
    [[nodiscard]] T Notification() const
    {
        return Trigger<T>();
    }
};

/// Reaches the `SceneSubject` of an object. Where there is none, nothing is subscribed and events reach nobody.
class SceneObjectSubject {
public:
    template <class T>
    static bool Subscribe(const Handle<SceneObject>& object, IEventHandler<T>* handler)
    {
        const Handle<SceneSubject> subject = Of(object);
        if (subject)
            subject->Subscribe<T>(handler);
        return static_cast<bool>(subject);
    }

    template <class T>
    static bool Unsubscribe(const Handle<SceneObject>& object, IEventHandler<T>* handler)
    {
        const Handle<SceneSubject> subject = Of(object);
        if (subject)
            subject->Unsubscribe<T>(handler);
        return static_cast<bool>(subject);
    }

    template <class T>
    [[nodiscard]] static T Notification(const Handle<SceneObject>& object)
    {
        const Handle<SceneSubject> subject = Of(object);
        return subject ? subject->Notification<T>() : T{};
    }

private:
    static Handle<SceneSubject> Of(const Handle<SceneObject>& object)
    {
        const Handle<SceneSubject> subject = object ? object->GetComponent<SceneSubject>() : nullptr;
        if (!subject)
            DebugUtil::LogWarning("The object has no SceneSubject");
        return subject;
    }
};

} // namespace lorimel
