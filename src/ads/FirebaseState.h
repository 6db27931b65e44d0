#pragma once

#include "engine/core/Immortal.h"

#include <atomic>

namespace lorimel {

/// Whether the Firebase services may be used yet.
class FirebaseState {
public:
    static FirebaseState& Instance() { return Immortal<FirebaseState>(); }

    bool Initialized() const { return initialized_; }
    void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    /// The provider's start-up check may end on another thread.
    std::atomic<bool> initialized_ = false;
};

} // namespace lorimel
