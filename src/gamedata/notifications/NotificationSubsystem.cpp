/*
 * Schedules one reminder for each configured number of days, all at the same time of day and each
 * with a different text. The days and the time are read when the game's resources are ready, and
 * scheduling works from those stored values, so OnGameResReady() has to run before the first
 * pause. The switch lives in the save and is read again for each run.
 */
#include "gamedata/notifications/NotificationSubsystem.h"

#include "engine/time/DateTime.h"
#include "framework/systems/StorageSubSystem.h"
#include "framework/text/StringUtils.h"
#include "framework/util/Algorithm.h"
#include "gamedata/notifications/Reminder.h"
#include "gamedata/tables/DataVisiter.h"
#include "gamedata/text/Localize.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/storage/records/StorageMain.h"

#include <numeric>

namespace lorimel {

void NotificationSubsystem::OnGameResReady()
{
    const DataVisiter& settings = DataVisiter::Instance();
    notificationDays_ =
        StringUtils::StringToIntList(settings.GetGlobalStringConfig(ColorGlobalStringConfigKey::notification_days));

    const std::string text = settings.GetGlobalStringConfig(ColorGlobalStringConfigKey::notification_time);
    const std::optional<DateTime> time = DateTime::Parse(text);
    if (!time)
        DebugUtil::LogError("\"{}\" is no time for the daily reminder", text);
    // Whole seconds: the reminders fall due on the second.
    const DateTime moment = time.value_or(DateTime::Now());
    // 12:30:15 becomes 45015 seconds. An unreadable text leaves the current time of day in its
    // place.
    timeOfDay_ = TimeSpan::FromSeconds(moment.Hour() * 3600 + moment.Minute() * 60 + moment.Second());
}

void NotificationSubsystem::OnApplicationPause(bool paused)
{
    DebugUtil::Log("NotificationSubsystem OnApplicationPause : {}", paused);
    UpdateReminders(paused, [this] { CreateLocalNotification(); });
}

void NotificationSubsystem::CreateLocalNotification()
{
    if (!IsNotificationOn())
        return;

    // The days keep their order; only the texts are shuffled.
    std::vector<int> texts(notificationDays_.size());
    // Numbers start at 1, as the text keys do. With 3 days, keys 1 to 3 are each used once, so
    // there must be at least as many texts as days.
    std::iota(texts.begin(), texts.end(), 1);
    Algorithm::ShuffleInPlace(texts);

    const DateTime now = DateTime::Now();
    // The position in the list is the notification's id, so a day keeps its id from run to run
    // whatever text it draws.
    for (int id = 0; id < std::ssize(texts); ++id) {
        // Days count from today's date, not in spans of 24 hours: at 20:00 with a reminder time of
        // 12:00, a 1 means noon tomorrow, 16 hours away.
        const DateTime due = (now.Date() + timeOfDay_).AddDays(notificationDays_[id]);
        const std::chrono::seconds delay{static_cast<std::int64_t>((due - now).TotalSeconds())};
        LocalNotification reminder =
            MakeReminder(id, delay, Localize("&key.Game_Name"), Localize(fmt::format("&key.Noti_Text_{}", texts[id])));
        DebugUtil::Log("Sending notification, time = {}, title = {}, text = {}", due.Format("yyyy-MM-dd"),
                       reminder.title, reminder.message);
        LocalNotifications::Send(std::move(reminder));
    }
}

bool NotificationSubsystem::IsNotificationOn() const
{
    return StorageSubSystem::Instance().mStorageMain().commonData.notifitionOn;
}

void NotificationSubsystem::SetNotification(bool on)
{
    StorageSubSystem::Instance().mStorageMain().commonData.notifitionOn = on;
    // This also removes the reminders that `NotificationHelper` has sent. Switching on schedules
    // nothing here; that waits for the next pause.
    if (!on)
        LocalNotifications::ClearAll();
}

} // namespace lorimel
