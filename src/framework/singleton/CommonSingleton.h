#pragma once

#include "engine/core/Fault.h"
#include "engine/core/RunSingletons.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

/// A plain object that is constructed on first use and kept for the whole run of the game.
template <class T>
class CommonSingleton {
public:
    static T& Instance() { return RunSingleton<T>::Instance(); }

    /// Ends the instance; the next use makes a fresh one (`RunSingletons`).
    static void ResetInstance() { RunSingleton<T>::ResetInstance(); }

    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const
    {
        DebugUtil::Log("{}=> {}", PlainName(typeid(T)), fmt::format(format, std::forward<Args>(args)...));
    }
};

} // namespace lorimel
