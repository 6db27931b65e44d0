#pragma once

#include "engine/core/Signal.h"
#include "framework/events/EventManagerType.h"
#include "framework/singleton/SceneSingleton.h"

#include <any>
#include <map>

namespace lorimel {

/// The game's publish-and-subscribe channel.
///
/// Every handler has run when Fire returns, in the order of subscription and over a snapshot of the list; an exception
/// reaches whoever fired. The handlers of a destroyed component drop out by themselves. While there is no bus, calls
/// are logged and lost.
class EventBusManager final : public SceneSingleton<EventBusManager> {
    LORIMEL_DESCRIBE(EventBusManager, Component, ShowEventLog)

public:
    using Handler = std::function<void(const std::any&)>;

    /// `method` takes nothing, the std::any, or the type that the event carries. A second subscription is refused.
    template <class Subscriber, class Method>
    static void Subscribe(EventManagerType key, Subscriber* subscriber, Method method)
    {
        Add(key, {ListenerState::Of(subscriber, method), Bind(subscriber, method)});
    }

    /// For a handler that is no method: it is called for as long as the result is kept.
    static Subscription Subscribe(EventManagerType key, Handler handler);

    template <class Subscriber, class Method>
    static void Unsubscribe(EventManagerType key, Subscriber* subscriber, Method method)
    {
        Remove(key, ListenerState::Of(subscriber, method));
    }

    /// Drops all the handlers of an event.
    static void Unsubscribe(EventManagerType key);

    template <class Subscriber, class Method>
    static bool Check(EventManagerType key, Subscriber* subscriber, Method method)
    {
        return Contains(key, ListenerState::Of(subscriber, method));
    }

    static void Fire(EventManagerType key, const std::any& argument = {});

    /// Text travels as a std::string.
    static void Fire(EventManagerType key, const char* text) { Fire(key, text ? std::string{text} : std::any{}); }

    /// A callback travels as a std::function<void()>.
    template <std::invocable Callback>
    static void Fire(EventManagerType key, Callback callback)
    {
        Fire(key, std::any{std::function<void()>{std::move(callback)}});
    }

    bool ShowEventLog = false;

private:
    struct Entry : ListenerState {
        Handler handler;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    void OnCreate() override;

    template <class Subscriber, class Class, class... Argument>
    static Handler Bind(Subscriber* subscriber, void (Class::*method)(Argument...))
    {
        return [=](const std::any& argument) { (subscriber->*method)(Unpack<std::decay_t<Argument>>(argument)...); };
    }

    template <class T>
    static const T& Unpack(const std::any& argument)
    {
        if constexpr (std::same_as<T, std::any>)
            return argument;
        else
            return std::any_cast<const T&>(argument);
    }

    /// The event's live handlers; null, after a log line, when there is no bus.
    static Entries* HandlersOf(EventManagerType key);
    static void Add(EventManagerType key, Entry entry);
    static void Remove(EventManagerType key, const ListenerState& listener);
    static bool Contains(EventManagerType key, const ListenerState& listener);

    std::map<EventManagerType, Entries> eventHandlers_;
};

} // namespace lorimel
