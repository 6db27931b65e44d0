/*
 * Counts the overlay's time down each frame while its spinner turns.
 */
#include "ui/feedback/GameWaitingPanelController.h"

#include "engine/time/Time.h"
#include "ui/feedback/WaitingManager.h"

namespace lorimel {

void GameWaitingPanelController::OnUpdate()
{
    constexpr float kDegreesPerSecond = -200;
    // Scaled by the frame's length: a frame of 0.02 seconds turns it by 4 degrees.
    spinner_->SetLocalRotation(FromEuler({0, 0, kDegreesPerSecond * Time::Delta()}) * spinner_->LocalRotation());

    secondsLeft_ -= Time::Delta();
    if (secondsLeft_ <= 0)
        WaitingManager::Instance().CloseWindow();
}

} // namespace lorimel
