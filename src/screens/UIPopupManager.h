/// The queue of prompts that are due.
#pragma once

#include "engine/core/Immortal.h"

namespace lorimel {

// TODO(UIPopupManager): the queue.
class UIPopupManager {
public:
    static UIPopupManager& Instance() { return Immortal<UIPopupManager>(); }

    void TryPopup() {}
};

} // namespace lorimel
