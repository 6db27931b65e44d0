#pragma once

#include "engine/object/Component.h"

namespace lorimel {

/// A component that moves in the frame's animation phase, and costs nothing while it has nothing to play.
class Animated : public Component {
    LORIMEL_DESCRIBE(Animated, Component, unscaled_)

public:
    /// Whether it goes on while the game's time stands still.
    void SetUnscaled(bool unscaled) { unscaled_ = unscaled; }

protected:
    /// Asks for Animate in every frame in which the component is running, until that answers false.
    void Wake();
    virtual bool Animate(float seconds) = 0;

    bool IsUnscaled() const { return unscaled_; }

private:
    static void AnimateAll();

    bool unscaled_ = false;
    bool awake_ = false;
    bool listed_ = false;
};

} // namespace lorimel
