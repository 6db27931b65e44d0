#include "liveops/wheel/WheelReminder.h"

#include "engine/time/Time.h"
#include "liveops/HomeQuiet.h"
#include "liveops/wheel/PrizeWheel.h"
#include "liveops/wheel/UISpinController.h"

namespace lorimel {

namespace {

/// Long enough for a story, a guide or a notice that is on its way to come first.
constexpr float kQuietSeconds = 1;

} // namespace

void WheelReminder::OnHomeEntered()
{
    isDue_ = PrizeWheel::IsUnlocked();
    quietSeconds_ = 0;
}

void WheelReminder::OnUpdate()
{
    if (!isDue_)
        return;
    quietSeconds_ = IsHomeQuiet(Owner()) ? quietSeconds_ + Time::Delta() : 0;
    if (quietSeconds_ < kQuietSeconds)
        return;
    isDue_ = false;
    UISpinController::InitSpinData();
}

} // namespace lorimel
