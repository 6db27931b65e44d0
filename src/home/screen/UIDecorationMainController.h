#pragma once

#include "ui/window/UIWindowController.h"

namespace lorimel {

class PublicTitleBar;

/// The buttons and bars over the room.
// TODO(UIDecorationMainController): all of it.
class UIDecorationMainController final : public UIWindowController {
public:
    /// Set on the way back from a level, and consumed by the next opening.
    static inline bool FromMatchGame = false;

    Handle<PublicTitleBar> currencyGroup;
};

} // namespace lorimel
