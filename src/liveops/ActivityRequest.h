#pragma once

#include "framework/singleton/BaseManager.h"

namespace lorimel {

/// Fetches the list of live events, and caches it.
// TODO(ActivityRequest): all of it.
class ActivityRequest final : public BaseManager<ActivityRequest> {
public:
    /// For when another save has been taken.
    void resetStorage() {}
};

} // namespace lorimel
