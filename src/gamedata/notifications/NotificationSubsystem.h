/// The player's notification switch, and the daily reminders: one on each configured day after the game was left.
#pragma once

#include "engine/time/TimeSpan.h"
#include "framework/application/GlobalSystem.h"

#include <vector>

namespace lorimel {

class NotificationSubsystem final : public GlobalSystem<NotificationSubsystem>, public IOnApplicationPause {
public:
    /// Reads the days and the time of day. Until then nothing is scheduled.
    void OnGameResReady();
    void OnApplicationPause(bool paused) override;
    void CreateLocalNotification();

    bool IsNotificationOn() const;
    /// Switching off also clears everything that is scheduled.
    void SetNotification(bool on);

private:
    std::vector<int> notificationDays_;
    TimeSpan timeOfDay_;
};

} // namespace lorimel
