#pragma once

#include "engine/time/Time.h"

namespace lorimel {

/// Stops the game's time while a service's own screen hides the game.
class HiddenGameTime {
public:
    void OnHideGame(bool gameShown)
    {
        if (!gameShown)
            lastTimeScale_ = Time::Scale();
        Time::SetScale(gameShown ? lastTimeScale_ : 0);
    }

private:
    float lastTimeScale_ = 1;
};

} // namespace lorimel
