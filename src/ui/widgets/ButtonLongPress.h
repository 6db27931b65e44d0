/*
 * Keeps one flag that a pointer down sets and an up, an exit or a disabling clears. While it is
 * set, each update sends the messages in send_ and then raises onPress.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/object/Component.h"
#include "engine/ui/events/PointerEvent.h"
#include "engine/ui/widgets/UiMessage.h"

namespace lorimel {

/// Tells its listeners in every frame for as long as the pointer is held on it.
class ButtonLongPress final : public Component,
                              public IPointerDownHandler,
                              public IPointerUpHandler,
                              public IPointerExitHandler {
    LORIMEL_DESCRIBE(ButtonLongPress, Component, send_)

public:
    Signal<> onPress;

    void OnPointerDown(const PointerEvent&) override { pressing_ = true; }
    void OnPointerUp(const PointerEvent&) override { pressing_ = false; }
    void OnPointerExit(const PointerEvent&) override { pressing_ = false; }

private:
    // Without this, an object disabled during a press could go on sending when it is enabled
    // again.
    void OnDisable() override { pressing_ = false; }

    void OnUpdate() override
    {
        if (!pressing_)
            return;
        for (const UiMessage& message : send_)
            message.Send(Owner());
        onPress.Raise();
    }

    std::vector<UiMessage> send_;
    bool pressing_ = false;
};

} // namespace lorimel
