#pragma once

#include "sdk/core/events/SubjectAggregation.h"

namespace lorimel {

/// The SDK's event bus for the whole process; its events are in SDKEvents.h.
class EventManager final : public SubjectAggregation {
public:
    static EventManager& Instance();
};

} // namespace lorimel
