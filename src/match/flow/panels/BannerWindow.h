#pragma once

#include "ui/window/PopWindow.h"

namespace lorimel {

/// A banner that comes in, stays a moment and leaves by itself; sooner if it is hurried, and after its time-out
/// whatever happens.
class BannerWindow : public PopWindow {
public:
    bool OnBack() override;

protected:
    /// How long a banner takes to come in, and to leave.
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTimeOutSeconds = 5;

    /// Call this as the banner starts to come in: it is shown for `showSeconds`, then stays `seconds` more unless
    /// hurried, and leaves in `hideSeconds`. It is closed `timeOut` seconds after the call at the latest.
    void StayFor(float seconds, float timeOut = kTimeOutSeconds, float showSeconds = kSlideSeconds,
                 float hideSeconds = kSlideSeconds);
    /// Takes effect as soon as it has come in.
    void Hurry() { speedUp_ = true; }
    /// Starts the animation of its leaving.
    virtual void HideAnimation() = 0;

private:
    Routine WaitToHide(float seconds, float showSeconds, float hideSeconds);

    bool finishShow_ = false;
    bool speedUp_ = false;
};

} // namespace lorimel
