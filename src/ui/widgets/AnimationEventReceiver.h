#pragma once

#include "ui/widgets/AnimEnd.h"

#include <map>

namespace lorimel {

/// Turns the clip event ["OnAnimationEvent", NAME] into the callback of that name. All receivers share one table, and
/// an entry stays until it is replaced or removed.
class AnimationEventReceiver final : public Component {
    LORIMEL_DESCRIBE(AnimationEventReceiver, Component, OnAnimationEvent)

public:
    static void AddCallback(const std::string& param, std::function<void()> callback)
    {
        callbacks_[param] = std::move(callback);
    }

    static void RemoveCallback(const std::string& param) { callbacks_.erase(param); }

    void OnAnimationEvent(const std::string& strParam)
    {
        if (const auto entry = callbacks_.find(strParam); entry != callbacks_.end())
            AnimEnd::Relay(entry->second);
    }

private:
    static inline std::map<std::string, std::function<void()>> callbacks_;
};

} // namespace lorimel
