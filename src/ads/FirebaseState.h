#pragma once

#include "engine/core/RunSingletons.h"
#include "platform/measurement/AppServices.h"

#include <atomic>
#include <exception>

namespace lorimel {

/// Whether the Firebase services may be used yet.
class FirebaseState {
public:
    static FirebaseState& Instance() { return RunSingleton<FirebaseState>::Instance(); }

    bool Initialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

    /// Hands crash reporting an exception that the game survived.
    void LogException(const std::exception& exception) const { AppServices::LogException(exception.what()); }

private:
    /// The provider's start-up check may end on another thread.
    std::atomic<bool> initialized_ = false;
};

} // namespace lorimel
