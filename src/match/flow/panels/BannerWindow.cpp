#include "match/flow/panels/BannerWindow.h"

#include "engine/animation/tween/Tweens.h"

namespace lorimel {

namespace {

/// The stay is counted in frames, so that a stutter while the board is being built does not eat it up.
constexpr float kSecondsPerFrame = 0.02f;

} // namespace

bool BannerWindow::OnBack()
{
    if (finishShow_)
        Hurry();
    return true;
}

void BannerWindow::StayFor(float seconds, float timeOut, float showSeconds, float hideSeconds)
{
    StartRoutine(WaitToHide(seconds, showSeconds, hideSeconds));
    Tweens::DelayedCall(timeOut, [this] { CloseWindowWithinUIMgr(); }).BoundTo(this);
}

Routine BannerWindow::WaitToHide(float seconds, float showSeconds, float hideSeconds)
{
    co_yield Seconds{showSeconds};
    finishShow_ = true;
    for (float shown = 0; shown < seconds && !speedUp_; shown += kSecondsPerFrame)
        co_yield NextFrame{};

    if (hideSeconds > 0) {
        HideAnimation();
        co_yield Seconds{hideSeconds};
    }
    CloseWindowWithinUIMgr();
}

} // namespace lorimel
