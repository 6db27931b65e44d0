#pragma once

#include "engine/object/Scene.h"

namespace lorimel {

/// The base of a service `T` that lives as a component: the one in the scene if there is one, else one made on first
/// use, on an object of its own that survives scene loads. Only the main thread may be the first user. That object is
/// named after the class, with its namespace when the class declares one in `kFullTypeName`, and " (Singleton)"; a
/// class whose object has a name of its own declares it in `kObjectName`.
template <class T>
class Manager : public Component {
public:
    static T& Instance()
    {
        if (!instance_)
            FindOrCreate();
        return *instance_;
    }

    /// Whether `Instance` has been used and its service still lives. Creates nothing.
    static bool HasInstance() { return static_cast<bool>(instance_); }

protected:
    /// Once, after `OnCreate`, and only for a service that `Instance` made.
    virtual void InitImmediately() {}

private:
    static void FindOrCreate()
    {
        instance_ = Scene::FindComponent<T>();
        if (instance_)
            return;
        const Handle<SceneObject> host = SceneObject::Create(ObjectName());
        host->KeepAcrossScenes();
        instance_ = host->AddComponent<T>();
        static_cast<Manager&>(*instance_).InitImmediately();
    }

    static std::string ObjectName()
    {
        if constexpr (requires { T::kObjectName; })
            return std::string{T::kObjectName};
        else
            return FullTypeName() + " (Singleton)";
    }

    static std::string FullTypeName()
    {
        if constexpr (requires { T::kFullTypeName; })
            return std::string{T::kFullTypeName};
        else
            return PlainName(typeid(T));
    }

    static inline Handle<T> instance_;
};

} // namespace lorimel
