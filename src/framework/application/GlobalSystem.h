#pragma once

#include "engine/core/Checked.h"
#include "framework/application/SubSystem.h"

namespace lorimel {

/// A subsystem that the whole game reaches as T::Instance(), from its registration on and even after its release.
template <class T>
class GlobalSystem : public SubSystem, public IGlobal {
public:
    ~GlobalSystem() override
    {
        if (instance_ == this)
            instance_ = nullptr;
    }

    /// Throws until the subsystem is published.
    static T& Instance() { return *Checked<T>{static_cast<T*>(instance_)}; }
    static bool HasInstance() { return instance_ != nullptr; }

    void ToGlobal() override { instance_ = this; }

private:
    static inline GlobalSystem* instance_ = nullptr;
};

} // namespace lorimel
