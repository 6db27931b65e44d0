#pragma once

#include "sdk/core/events/EventManager.h"

#include <vector>

namespace lorimel {

/// Collects the SDK events of one class that are raised while it lives.
template <class Event>
class EventLog {
public:
    EventLog() = default;
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;
    ~EventLog() { EventManager::Instance().Unsubscribe(handler_); }

    mutable std::vector<Event> events;

private:
    IEventHandler<Event>* handler_ =
        EventManager::Instance().Subscribe<Event>([this](const Event& event) { events.push_back(event); });
};

} // namespace lorimel
