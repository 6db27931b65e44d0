/// The SDK's typed events. An event is an object of its own class that carries its own list of subscribers.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace lorimel {

template <class T>
class Subject;

/// Something that can be fired.
class ISubject {
public:
    virtual ~ISubject() = default;

    virtual void Trigger() = 0;

protected:
    /// Hands the subject to the `EventSpawner`.
    static void QueueForMainThread(std::unique_ptr<ISubject> subject);
};

/// A subscriber to events of class T. One that is destroyed while subscribed is skipped from then on.
template <class T>
class IEventHandler {
public:
    IEventHandler() = default;
    IEventHandler(const IEventHandler&) = delete;
    IEventHandler& operator=(const IEventHandler&) = delete;
    virtual ~IEventHandler() = default;

    virtual void OnNotify(const T& message) = 0;

private:
    friend class Subject<T>;

    /// Owns nothing: it only tells subjects that the handler still exists.
    std::shared_ptr<IEventHandler> lifetime_{this, [](IEventHandler*) {}};
};

/// A subscriber made of a callback.
template <class T>
class EventFunctor final : public IEventHandler<T> {
public:
    explicit EventFunctor(std::function<void(const T&)> functor) : functor_(std::move(functor)) {}

    void OnNotify(const T& message) override
    {
        if (functor_)
            functor_(message);
    }

private:
    std::function<void(const T&)> functor_;
};

/// The base of every event class `T`, which adds the payload.
template <class T>
class Subject : public ISubject {
public:
    /// A handler is listed once, however often it subscribes. Always true.
    bool Subscribe(IEventHandler<T>* handler)
    {
        if (handler && std::ranges::find(handlers_, handler, &Subscriber::Get) == handlers_.end())
            handlers_.push_back({handler->lifetime_, nullptr});
        return true;
    }

    /// The list keeps the callback alive. The result is what `Unsubscribe` takes.
    IEventHandler<T>* Subscribe(std::function<void(const T&)> callback)
    {
        const auto functor = std::make_shared<EventFunctor<T>>(std::move(callback));
        handlers_.push_back({functor, functor});
        return functor.get();
    }

    /// True also when the handler was not subscribed.
    bool Unsubscribe(IEventHandler<T>* handler)
    {
        std::erase_if(handlers_, [handler](const Subscriber& each) { return !each.Get() || each.Get() == handler; });
        return true;
    }

    /// Tells every handler in order, at once. An exception ends the delivery and reaches the caller.
    void Trigger() override
    {
        for (const Subscriber& subscriber : std::vector{handlers_})
            Notify(subscriber.Get());
    }

    /// For other threads: a copy of this event is fired in the next frame.
    void TriggerInMainThread() { QueueForMainThread(std::make_unique<T>(Self())); }

    void Notify(IEventHandler<T>* handler)
    {
        if (handler)
            handler->OnNotify(Self());
    }

    /// An event with the present subscribers and an empty payload.
    T Clone() const
    {
        T fresh;
        static_cast<Subject&>(fresh).handlers_ = handlers_;
        return fresh;
    }

private:
    struct Subscriber {
        IEventHandler<T>* Get() const { return handler.lock().get(); }

        std::weak_ptr<IEventHandler<T>> handler;
        std::shared_ptr<IEventHandler<T>> owned;
    };

    const T& Self() const { return static_cast<const T&>(*this); }

    std::vector<Subscriber> handlers_;
};

} // namespace lorimel
