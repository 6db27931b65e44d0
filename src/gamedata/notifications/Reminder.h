/// What all of the game's reminders have in common.
#pragma once

#include "platform/LocalNotifications.h"

#include <functional>

namespace lorimel {

/// A notification in the game's colour and with its icon. Systems too old to draw emoji get the message without.
LocalNotification MakeReminder(int id, std::chrono::milliseconds delay, std::string title, std::string message);

/// Schedules, or on resuming clears, the reminders. The system's refusal is logged and goes no further.
void UpdateReminders(bool paused, const std::function<void()>& schedule);

} // namespace lorimel
