#pragma once

#include "engine/object/Component.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

/// A component that a scene or template places once. It publishes itself when created, and survives scene loads.
/// A class that overrides OnCreate or OnDestroy calls the base.
template <class T>
class SceneSingleton : public Component {
public:
    /// Never creates one: throws before the component exists and after it is gone.
    static T& Instance() { return *instance_; }
    static bool HasInstance() { return static_cast<bool>(instance_); }

    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const
    {
        DebugUtil::Log("{}=> {}", Owner().Name(), fmt::format(format, std::forward<Args>(args)...));
    }

protected:
    void OnCreate() override
    {
        instance_ = static_cast<T*>(this);
        Owner().KeepAcrossScenes();
    }

    void OnDestroy() override
    {
        // A copy that never took over must not withdraw the one in charge.
        if (instance_.Id() == InstanceId())
            instance_ = nullptr;
    }

private:
    static inline Handle<T> instance_;
};

} // namespace lorimel
