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

void BannerWindow::StayFor(float seconds, float timeOut)
{
    StartRoutine(WaitToHide(seconds));
    Tweens::DelayedCall(timeOut, [this] { CloseWindowWithinUIMgr(); }).BoundTo(this);
}

Routine BannerWindow::WaitToHide(float seconds)
{
    co_yield Seconds{kSlideSeconds};
    finishShow_ = true;
    for (float shown = 0; shown < seconds && !speedUp_; shown += kSecondsPerFrame)
        co_yield NextFrame{};

    HideAnimation();
    co_yield Seconds{kSlideSeconds};
    CloseWindowWithinUIMgr();
}

} // namespace lorimel
