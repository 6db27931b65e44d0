#include "sdk/core/events/EventSpawner.h"

namespace lorimel {

void ISubject::QueueForMainThread(std::unique_ptr<ISubject> subject)
{
    EventSpawner::Instance().TriggerInMainThread(std::move(subject));
}

void EventSpawner::TriggerInMainThread(std::unique_ptr<ISubject> subject)
{
    const std::scoped_lock lock{eventLock_};
    eventQueue_.push_back(std::move(subject));
}

void EventSpawner::Trigger(ISubject* subject)
{
    if (subject)
        subject->Trigger();
}

void EventSpawner::OnUpdate()
{
    const std::scoped_lock lock{eventLock_};
    while (!eventQueue_.empty()) {
        // Taken out first: when a handler throws, the rest of the queue goes on in the next frame.
        const std::unique_ptr<ISubject> subject = std::move(eventQueue_.front());
        eventQueue_.pop_front();
        Trigger(subject.get());
    }
}

} // namespace lorimel
