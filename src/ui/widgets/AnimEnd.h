#pragma once

#include "engine/object/Component.h"

#include <functional>

namespace lorimel {

/// Turns the clip events Act0 to Act3 into callbacks. An event without its action does nothing.
class AnimEnd final : public Component {
    LORIMEL_DESCRIBE(AnimEnd, Component, Act0, Act1, Act2, Act3)

public:
    void Act0() { Relay(Action0); }
    void Act1() { Relay(Action1); }
    void Act2() { Relay(Action2); }
    void Act3() { Relay(Action3); }

    /// On a copy, since an action may replace itself.
    static void Relay(std::function<void()> action)
    {
        if (action)
            action();
    }

    std::function<void()> Action0;
    std::function<void()> Action1;
    std::function<void()> Action2;
    std::function<void()> Action3;
};

} // namespace lorimel
