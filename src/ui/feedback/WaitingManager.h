#pragma once

#include "framework/singleton/SceneSingleton.h"

namespace lorimel {

class GameWaitingPanelController;

/// The overlay with a spinner that covers the screen while the game waits.
class WaitingManager final : public SceneSingleton<WaitingManager> {
    LORIMEL_DESCRIBE(WaitingManager, Component, m_Waiting)

public:
    /// It closes by itself after `delayTime` seconds.
    void OpenWindow(float delayTime);
    void CloseWindow();
    bool Back() const { return isShowing; }

    bool isShowing = false;

private:
    void SetShowing(bool showing);

    Handle<GameWaitingPanelController> m_Waiting;
};

} // namespace lorimel
