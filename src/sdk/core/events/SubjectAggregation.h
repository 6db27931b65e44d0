#pragma once

#include "sdk/core/events/Subject.h"

#include <typeindex>
#include <unordered_map>

namespace lorimel {

/// Keeps the subscribers of each event class. For the main thread only.
class SubjectAggregation {
public:
    template <class T>
    bool Subscribe(IEventHandler<T>* handler)
    {
        return TemplateOf<T>().Subscribe(handler);
    }

    /// The result is what `Unsubscribe` takes.
    template <class T>
    IEventHandler<T>* Subscribe(std::function<void(const T&)> callback)
    {
        return TemplateOf<T>().Subscribe(std::move(callback));
    }

    /// True also for a class that nobody subscribed to.
    template <class T>
    bool Unsubscribe(IEventHandler<T>* handler)
    {
        Subject<T>* subject = FindTemplate<T>();
        return !subject || subject->Unsubscribe(handler);
    }

    /// A fresh event to fill and fire. It will reach those who are subscribed now, whatever they do meanwhile.
    template <class T>
    [[nodiscard]] T Trigger() const
    {
        const Subject<T>* subject = FindTemplate<T>();
        return subject ? subject->Clone() : T{};
    }

    /// Makes an event, passes the arguments to its `Data` and fires it.
    template <class T, class... Args>
    void Raise(Args&&... payload) const
    {
        T event = Trigger<T>();
        if constexpr (sizeof...(Args) > 0)
            event.Data(std::forward<Args>(payload)...);
        event.Trigger();
    }

private:
    template <class T>
    Subject<T>* FindTemplate() const
    {
        const auto found = msgTemplates_.find(typeid(T));
        return found == msgTemplates_.end() ? nullptr : static_cast<Subject<T>*>(found->second.get());
    }

    template <class T>
    Subject<T>& TemplateOf()
    {
        if (!FindTemplate<T>())
            msgTemplates_.emplace(typeid(T), std::make_unique<T>());
        return *FindTemplate<T>();
    }

    std::unordered_map<std::type_index, std::unique_ptr<ISubject>> msgTemplates_;
};

} // namespace lorimel
