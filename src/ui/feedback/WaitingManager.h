#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

/// The overlay with a spinner that covers the screen while the game waits.
// TODO(WaitingManager): the overlay, its time-out and the back key.
class WaitingManager final : public SceneSingleton<WaitingManager> {
public:
    void OpenWindow(float delayTime) { isShowing = true; }
    void CloseWindow() { isShowing = false; }

    bool isShowing = false;
};

} // namespace lorimel
