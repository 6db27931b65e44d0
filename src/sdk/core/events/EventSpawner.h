#pragma once

#include "sdk/core/Manager.h"
#include "sdk/core/events/Subject.h"

#include <deque>
#include <mutex>

namespace lorimel {

/// Fires, on the main thread, events that other threads raise. It has to exist before such a thread starts, because
/// only the main thread may create it.
class EventSpawner final : public Manager<EventSpawner> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.EventSpawner";

    /// The subject is fired in the next frame, in the order of queueing.
    void TriggerInMainThread(std::unique_ptr<ISubject> subject);
    void Trigger(ISubject* subject);

private:
    void OnUpdate() override;

    std::deque<std::unique_ptr<ISubject>> eventQueue_;
    std::recursive_mutex eventLock_;
};

} // namespace lorimel
