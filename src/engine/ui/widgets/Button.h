#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/widgets/Control.h"
#include "engine/ui/widgets/UiMessage.h"

namespace lorimel {

/// Tells its listeners when it, or any graphic beneath it, is tapped.
class Button : public Control, public IPointerClickHandler {
    LORIMEL_DESCRIBE(Button, Control, silent_, send_, Click)

public:
    Button() : Control(kUsualSquash) {}

    /// Raised for every button that is not silent, before its own listeners: the place for the tap sound.
    static Signal<Button&>& AnyClicked();

    Signal<> onClick;

    void SetSilent(bool silent) { silent_ = silent; }

    /// As if tapped; nothing while it cannot be used.
    void Click();
    void OnPointerClick(const PointerEvent&) override { Click(); }

private:
    bool silent_ = false;
    std::vector<UiMessage> send_;
};

} // namespace lorimel
