/*
 * Turns the rows of the notification table into local notifications when the application pauses. A
 * run reads both tables, picks out the two rows about lives, schedules those and then the active
 * "nDay" rows. Texts come from groups whose next index is kept in the preferences, so scheduling
 * also changes stored state, which is saved at the end of the run. A reminder goes out under its
 * row's id, and cancelling uses the same id.
 */
#include "gamedata/notifications/NotificationHelper.h"

#include "engine/object/Component.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/DateTime.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/lives/MLifeManager.h"
#include "gamedata/notifications/NotificationSubsystem.h"
#include "gamedata/notifications/Reminder.h"
#include "gamedata/tables/CachedTable.h"
#include "gamedata/tables/PromptTables.h"
#include "gamedata/text/Localize.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TableManager.h"

namespace lorimel {

namespace NotificationHelper {

namespace {

using namespace std::chrono_literals;
using Actions = std::vector<LocalNotification::Action>;

constexpr char kAppName[] = "Lorimel";
constexpr char kSwitchKey[] = "appNotiBtn_state";
constexpr char kRotationKeyPrefix[] = "index_nofitication_type_";
constexpr char kFallbackText[] = "Engjoy Quellmoor Game!";

constexpr int kMorningHour = 9;
constexpr int kNightHour = 23;

void DebugLog(std::string_view line)
{
    DebugUtil::Log("NotificationHelper => {}", line);
}

/// The whole hours that take a moment out of the night; 0 by day.
int HoursUntilMorning(const DateTime& moment)
{
    // 23:40 gives 24 - 23 + 9 = 10 hours and 03:40 gives 6. Minutes are left out, so both moments
    // move to 09:40 unless the caller takes the minutes off.
    if (moment.Hour() >= kNightHour)
        return 24 - moment.Hour() + kMorningHour;
    return std::max(kMorningHour - moment.Hour(), 0);
}

bool IsActive(const TableNotification& row)
{
    return row.activate == 1;
}

using Groups = std::vector<TableNotificationGroup>;

std::string NextText(const Groups& groups, const TableNotification& row)
{
    // The row's text is the key of a group, not the text itself. Asking uses up a turn even if the
    // result is never sent.
    return Localize(RandomNofityContent(groups, row.text));
}

LocalNotification::Action ActionOf(const TableNotification& row, const Component& handler)
{
    return {.identifier = std::to_string(row.id), .handler = handler.Owner().Name()};
}

void Send(const TableNotification& row, std::chrono::milliseconds delay, std::string text, Actions actions)
{
    DebugLog(fmt::format("{} in {} s", row.type, delay / 1s));
    LocalNotification reminder = MakeReminder(row.id, delay, kAppName, std::move(text));
    reminder.actions = std::move(actions);
    LocalNotifications::Send(std::move(reminder));
}

void ScheduleLives(const Groups& groups, Checked<const TableNotification> firstLife,
                   Checked<const TableNotification> fullLives, const Component& handler)
{
    // Both texts take their turn on every run, and a table without the full-lives row turns neither.
    const std::string fullText = NextText(groups, *fullLives);
    const std::string firstText = NextText(groups, *firstLife);
    if (MLifeManager::Instance().LifeFull())
        return;

    const int lives = MUserInfoManager::Instance().GetEnergys();
    const std::chrono::seconds untilNext{MLifeManager::Instance().RemainRecoverSecond()};
    // The next life is already covered by `untilNext`, hence the 1 taken off. With 2 of 5 lives, a
    // period of 1800 and 600 seconds to the next life, this is 600 + 2 * 1800 = 4200.
    const std::chrono::seconds untilFull =
        untilNext + (MLife::LifeMaxCount - 1 - lives) * MLife::LifeRecoverTime() * 1s;
    const DateTime refill = DateTime::Now().AddSeconds(static_cast<double>(untilFull.count()));
    const Actions actions{ActionOf(*fullLives, handler), ActionOf(*firstLife, handler)};

    // In the small hours the first life is not worth waking anyone for, unless the refill ends near the morning.
    const int hour = refill.Hour();
    // The division cuts to whole hours. With 2 hours to go, a refill in the hour of 7 still counts
    // as deep in the night, since 7 <= 9 - 2, and one in the hour of 8 does not. The hour after
    // midnight never counts.
    const bool deepInTheNight = hour > 0 && hour < kMorningHour && hour <= kMorningHour - untilFull / 1h;
    if (lives <= 0 && IsActive(*firstLife) && !deepInTheNight)
        Send(*firstLife, untilNext, firstText, actions);

    if (IsActive(*fullLives)) {
        std::chrono::seconds delay = untilFull;
        // A refill at 23:40:15 gets 10 hours less 40 minutes and 15 seconds on top, and so lands
        // on 09:00:00. By day the delay stays as it is.
        if (const int hours = HoursUntilMorning(refill); hours > 0)
            delay += hours * 1h - refill.Minute() * 1min - refill.Second() * 1s;
        Send(*fullLives, delay, fullText, actions);
    }
}

void ScheduleAfterDays(const Groups& groups, const TableNotification& row, const Component& handler)
{
    // The night is judged at the moment the reminder would fall due, not now. Minutes are kept
    // here: a row of 86400 seconds scheduled at 23:30 gets 24 + 10 hours and arrives at 09:30 on
    // the second morning.
    const int hours = HoursUntilMorning(DateTime::Now().AddSeconds(row.timeInSecond));
    Send(row, row.timeInSecond * 1s + hours * 1h, NextText(groups, row), {ActionOf(row, handler)});
}

} // namespace

void OnApplicationPause(bool paused, const Component& handler)
{
    DebugLog(fmt::format("OnApplicationPause : {}", paused));
    // The callback borrows `handler`, so it must not run after that component is gone.
    UpdateReminders(paused, [&handler] { CreateLocalNotification(handler); });
}

void CreateLocalNotification(const Component& handler)
{
    // Both switches must be on, and the preference counts as on until a 0 is stored. Testing them
    // first means that no text loses its turn while reminders are off.
    if (Preferences::GetInt(kSwitchKey, 1) == 0 || !NotificationSubsystem::Instance().IsNotificationOn())
        return;

    // Read afresh, so that tables downloaded since the start apply at the next pause.
    const std::vector<TableNotification> rows = TableManager::Instance().GetTable<TableNotification>();
    const Groups groups = TableManager::Instance().GetTable<TableNotificationGroup>();
    if (rows.empty() || groups.empty()) {
        DebugLog("配置没有获取到，不设置通知");
        return;
    }

    // Both point into `rows`, which must therefore stay alive and unchanged until ScheduleLives()
    // returns. If a type occurs twice, the last row wins.
    Checked<const TableNotification> firstLife;
    Checked<const TableNotification> fullLives;
    for (const TableNotification& row : rows) {
        if (row.type == "First_Energy")
            firstLife = &row;
        else if (row.type == "Full_Energy")
            fullLives = &row;
    }

    DebugLog("Sending notifications");
    // A missing row about lives throws in here before anything is sent, so the day rows are not
    // reached either.
    ScheduleLives(groups, firstLife, fullLives, handler);
    DebugLog(fmt::format("todayhour ={},utctodayhour ={}", DateTime::Now().Hour(), DateTime::UtcNow().Hour()));
    for (const TableNotification& row : rows) {
        if (row.type == "nDay" && IsActive(row))
            ScheduleAfterDays(groups, row, handler);
    }
    // Comes after the last text has been chosen, so that one save covers all the turns taken in
    // this run.
    Preferences::Save();
}

void CancelNotification()
{
    // Takes inactive rows too, so a reminder sent before its row was switched off is also
    // cancelled.
    for (const TableNotification& row : CachedTable<TableNotification>::Rows())
        LocalNotifications::Cancel(row.id);
}

std::string RandomNofityContent(const std::vector<TableNotificationGroup>& groups, const std::string& key)
{
    DebugLog(fmt::format("table tableNotifContents .count={},not contain key :{}", groups.size(), key));
    std::vector<std::string> texts;
    for (const TableNotificationGroup& row : groups) {
        if (row.type == key)
            texts.push_back(row.text);
    }
    // Left before the index is touched, so an unknown key stores nothing.
    if (texts.empty())
        return kFallbackText;

    const std::string rotationKey = kRotationKeyPrefix + key;
    const int count = static_cast<int>(texts.size());
    const int index = Preferences::GetInt(rotationKey);
    // With 3 texts a stored 0, 1 or 2 becomes 1, 2 or 0. An index past the end also goes back to
    // 0.
    Preferences::SetInt(rotationKey, index < count - 1 ? index + 1 : 0);
    // The group may have shrunk since the index was stored.
    return texts[index >= 0 && index < count ? index : 0];
}

} // namespace NotificationHelper

} // namespace lorimel
