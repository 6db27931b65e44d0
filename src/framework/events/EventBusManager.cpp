/*
 * Delivers events to the handlers listed under each key. Subscribing, removing and firing all
 * reach the lists through HandlersOf, which needs a live manager and prunes dead entries on the
 * way. Handlers arrive either as plain functions, held through the returned Subscription, or as
 * entries that can be compared with a listener.
 */
#include "framework/events/EventBusManager.h"

namespace lorimel {

Subscription EventBusManager::Subscribe(EventManagerType key, Handler handler)
{
    Entries* handlers = HandlersOf(key);
    // A missing manager or an empty handler yields an empty Subscription, and nothing is listed.
    if (!handlers || !handler)
        return {};
    return Subscription{handlers->emplace_back(std::make_shared<Entry>(Entry{{}, std::move(handler)}))};
}

void EventBusManager::Unsubscribe(EventManagerType key)
{
    if (Entries* handlers = HandlersOf(key))
        handlers->clear();
}

void EventBusManager::Fire(EventManagerType key, const std::any& argument)
{
    const Entries* handlers = HandlersOf(key);
    if (!handlers)
        return;
    if (Instance().ShowEventLog)
        DebugUtil::Log("EventManager Fire Event : {}", EnumName(key));

    // Handlers may subscribe or unsubscribe while being called, which would upset a loop over the
    // live list. One added during the pass waits for the next Fire, and the check below skips an
    // entry that has gone since the copy was made.
    const Entries snapshot = *handlers;
    for (const auto& entry : snapshot) {
        if (!entry->IsGone())
            entry->handler(argument);
    }
}

void EventBusManager::OnCreate()
{
    // A second manager only logs. It skips the base registration, so the first keeps its place and
    // its handlers.
    if (HasInstance())
        DebugUtil::LogError("more than one EventManager !");
    else
        SceneSingleton::OnCreate();
}

EventBusManager::Entries* EventBusManager::HandlersOf(EventManagerType key)
{
    if (!HasInstance()) {
        DebugUtil::LogError("EventManager did not init");
        return nullptr;
    }
    Entries& handlers = Instance().eventHandlers_[key];
    // Ended entries are dropped here, on the next use of their key, and not at the moment they
    // end.
    std::erase_if(handlers, [](const auto& entry) { return entry->IsGone(); });
    return &handlers;
}

void EventBusManager::Add(EventManagerType key, Entry entry)
{
    // Contains has already logged a missing manager through HandlersOf. The later HasInstance test
    // avoids a second message and keeps the pointer from being null.
    if (Contains(key, entry))
        DebugUtil::LogError("Subscribe same handler by key : {}", EnumName(key));
    else if (HasInstance())
        HandlersOf(key)->push_back(std::make_shared<Entry>(std::move(entry)));
}

void EventBusManager::Remove(EventManagerType key, const ListenerState& listener)
{
    Entries* handlers = HandlersOf(key);
    // An empty list returns quietly. The unknown-handler error appears only when the key still has
    // handlers and none of them matches.
    if (!handlers || handlers->empty())
        return;
    if (std::erase_if(*handlers, [&](const auto& entry) { return entry->IsSame(listener); }) == 0)
        DebugUtil::LogError("Unsubscribe unknown handler by key : {}", EnumName(key));
}

bool EventBusManager::Contains(EventManagerType key, const ListenerState& listener)
{
    const Entries* handlers = HandlersOf(key);
    return handlers && std::ranges::any_of(*handlers, [&](const auto& entry) { return entry->IsSame(listener); });
}

} // namespace lorimel
