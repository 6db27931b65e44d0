/*
 * Plays a countdown in a simulated dialog and reports its course through the exchange's show
 * events. Play stores the dialog and events before Begin, which reads both. Begin freezes game
 * time, OnUpdate counts down, and End, reached by skipping or by running out, undoes the freeze.
 */
#include "platform/adverts/PlaceholderAdvert.h"

#include "engine/core/FrameLoop.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/graphics/Image.h"
#include "platform/SimulatedDialog.h"

#include <cmath>

namespace lorimel {
namespace {

void Tell(const std::function<void()>& listener)
{
    if (listener)
        listener();
}

} // namespace

void PlaceholderAdvert::Play(bool rewarded, const AdExchange::ShowEvents& events)
{
    const Handle<SimulatedDialog> dialog = SimulatedDialog::Show("Advert");
    const Handle<PlaceholderAdvert> advert = dialog->Content().AddComponent<PlaceholderAdvert>();
    advert->dialog_ = dialog;
    advert->events_ = events;
    advert->Begin(rewarded);
}

void PlaceholderAdvert::Fail(const AdExchange::ShowEvents& events)
{
    FrameLoop::NotifyPause(true);
    FrameLoop::NotifyPause(false);
    Tell(events.failed);
}

void PlaceholderAdvert::Begin(bool rewarded)
{
    duration_ = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    Owner().Require("RewardNote")->SetActive(rewarded);

    const auto skip = KeepingAlive(this, [this] { End(false); });
    dialog_->OnTap("CloseButton", skip);
    dialog_->OnBack(skip);
    dialog_->OnTap("Postcard", [clicked = events_.clicked] { Tell(clicked); });

    FrameLoop::NotifyPause(true);
    // Saved before the freeze, so that End restores whatever speed the game ran at.
    gameTimeScale_ = Time::Scale();
    Time::SetScale(0);
    Tell(events_.opened);
}

void PlaceholderAdvert::OnUpdate()
{
    // The time scale is 0 while the advert runs, so the countdown needs the unscaled delta.
    shownFor_ += Time::UnscaledDelta();
    const float left = std::max(duration_ - shownFor_, 0.0f);
    // Rounded up: 2.1 seconds left shows 3, and 0 appears only at the end.
    dialog_->SetText("Countdown/Text", std::to_string(static_cast<int>(std::ceil(left))));
    if (left == 0)
        End(true);
}

void PlaceholderAdvert::End(bool completed)
{
    // A tap and the countdown may both get here; only the first counts.
    if (std::exchange(ended_, true))
        return;
    if (dialog_)
        dialog_->Close();
    Time::SetScale(gameTimeScale_);
    FrameLoop::NotifyPause(false);
    if (completed)
        Tell(events_.completed);
    Tell(events_.closed);
}

} // namespace lorimel
