/// The reminders of the notification table: a life is back, the lives are full, and days have passed. Those that
/// would fall between 23:00 and 09:00 wait for the morning.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lorimel {

class Component;
struct TableNotificationGroup;

namespace NotificationHelper {

/// `handler` is told when the player taps a reminder.
void OnApplicationPause(bool paused, const Component& handler);
/// Throws when the table lacks one of the two rows about lives.
void CreateLocalNotification(const Component& handler);
/// Cancels the reminders of the table only.
void CancelNotification();

/// The next text of the group `key`. The texts take turns, also across runs.
std::string RandomNofityContent(const std::vector<TableNotificationGroup>& groups, const std::string& key);

} // namespace NotificationHelper

} // namespace lorimel
