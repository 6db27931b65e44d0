#pragma once

#include "engine/core/Immortal.h"

#include <atomic>
#include <exception>

namespace lorimel {

/// Whether the Firebase services may be used yet.
class FirebaseState {
public:
    static FirebaseState& Instance() { return Immortal<FirebaseState>(); }

    bool Initialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

    // TODO(FirebaseState): hand the exception to crash reporting, as one that the game survived.
    void LogException(const std::exception& exception) {}

private:
    /// The provider's start-up check may end on another thread.
    std::atomic<bool> initialized_ = false;
};

} // namespace lorimel
