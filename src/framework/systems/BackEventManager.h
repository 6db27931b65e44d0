#pragma once

#include "engine/core/Signal.h"
#include "framework/application/GlobalSystem.h"

#include <limits>
#include <string>

namespace lorimel {

/// Offers the back key to a chain of handlers, lowest priority number first, until one answers that it took the key.
/// A handler that throws passes the key on; those of a destroyed component drop out by themselves.
class BackEventManager final : public GlobalSystem<BackEventManager>, public IInitable {
public:
    /// Where the catch-all sits.
    static constexpr int kLastPriority = std::numeric_limits<int>::max();

    void Init() override;
    void Release() override;

    /// The same method of the same object is entered only once for each priority.
    template <class Subscriber, class Method>
    static void Subscribe(Subscriber* subscriber, Method method, int priority, std::string name = {})
    {
        Instance().Add(
            {ListenerState::Of(subscriber, method), std::move(name), priority, std::bind_front(method, subscriber)});
    }

    template <class Subscriber, class Method>
    static void UnSubscribe(Subscriber* subscriber, Method method, int priority)
    {
        Instance().Remove(ListenerState::Of(subscriber, method), priority);
    }

    static void UnSubscribe(const std::string& name);

    /// Ends the chain with HandleBackAction, under the name "Exit Panel".
    static void SubscribeCatchAll();
    static void UnSubscribeCatchAll();

    void Back();

    /// Swallows the key.
    bool HandleBackAction() { return true; }

    /// Raised by screens that must not be left while they are up. The chain itself does not consult it.
    bool ForbidenExit = false;

private:
    struct ActionItem {
        ListenerState listener;
        std::string name;
        int priority;
        std::function<bool()> action;
    };

    void Add(ActionItem item);
    void Remove(const ListenerState& listener, int priority);

    std::vector<ActionItem> actionHandlers_;
};

} // namespace lorimel
