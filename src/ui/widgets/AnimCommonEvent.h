#pragma once

#include "ui/widgets/AnimEnd.h"

namespace lorimel {

/// Turns four clip events, from the start of an animation to its end, into callbacks.
class AnimCommonEvent final : public Component {
    LORIMEL_DESCRIBE(AnimCommonEvent, Component, StartEvent, SecondEvent, ThirdEvent, EndEvent)

public:
    void StartEvent() { AnimEnd::Relay(OnFirstAction); }
    void SecondEvent() { AnimEnd::Relay(OnSecondAction); }
    void ThirdEvent() { AnimEnd::Relay(OnThirdAction); }
    void EndEvent() { AnimEnd::Relay(OnFourAction); }

    std::function<void()> OnFirstAction;
    std::function<void()> OnSecondAction;
    std::function<void()> OnThirdAction;
    std::function<void()> OnFourAction;
};

} // namespace lorimel
