/*
 * Checks which local notifications are pending when the game is paused, when they are due and what
 * they say. The fixture sets a local time and pauses the game, which schedules the reminders;
 * resuming clears them. Tests look a reminder up by id and turn its delay into a day and time.
 * Times depend on the lives left and the refill period, so these are set before the pause.
 */
#include "gamedata/GameDataTest.h"

#include "gamedata/notifications/NotificationHelper.h"
#include "gamedata/notifications/NotificationSubsystem.h"
#include "gamedata/text/Localize.h"
#include "platform/LocalNotifications.h"

#include <set>

namespace lorimel {

namespace {

// Ids of rows in the notification table, which are also the ids of the notifications sent. The
// tables written below reuse them.
constexpr int kFirstLife = 101;
constexpr int kFullLives = 102;
constexpr int kAfterTwoDays = 103;

class Reminders : public GameDataTest {
protected:
    Reminders()
    {
        // Two hours off UTC, so that mixing up local time and UTC would shift the due times and
        // show.
        clock_->SetUtcOffsetSeconds(2 * 3600);
        LocalizationManager::Instance().InitConfig(true);
        systems_->AddSubSystem<NotificationSubsystem>();
        NotificationSubsystem::Instance().SetNotification(true);
        NotificationSubsystem::Instance().OnGameResReady();
    }

    void SetTime(int hour, int minute)
    {
        // The first of March, so day 1 in the expected times is the day of the pause.
        clock_->SetUtcMillis(DateTime{2027, 3, 1, hour, minute, 0, DateTimeKind::Local}.ToUnixMilliseconds());
    }

    // Both the subsystems and the helper have to hear of it.
    void SetPaused(bool paused)
    {
        systems_->OnApplicationPause(paused);
        NotificationHelper::OnApplicationPause(paused, *ticker_);
    }

    // The result points into the pending list, so use it before the next pause or switch changes
    // that list.
    static Checked<const LocalNotification> Find(int id)
    {
        const auto& pending = LocalNotifications::Pending();
        const auto found = std::ranges::find(pending, id, &LocalNotification::id);
        return found == pending.end() ? nullptr : &*found;
    }

    /// Day of the month and local time.
    static std::string Due(int id)
    {
        const auto reminder = Find(id);
        // The delay counts from the pause, so the clock must not move between the pause and this
        // call.
        return reminder ? DateTime::Now().AddMilliseconds(reminder->delay.count()).Format("d HH:mm") : "never";
    }
};

// With no lives at 12:00 and 30 minutes each, the first is due at 12:30 and all five at 14:30. At
// 20:50 the full-lives one would fall at 23:20 and moves to 09:00. At 23:40 the first-life one
// would fall at 00:10 and is dropped, while the two-day one moves to nine but keeps its minutes,
// giving 09:40.
TEST_F(Reminders, ThoseOfTheTableKeepOutOfTheNight)
{
    UseTable("game", R"([{"id": 1, "life_time": 1800}])");
    ASSERT_EQ(MLife::LifeRecoverTime(), 1800);
    // UseTable switched development on, which limits the game to the tables given. Switching it
    // off after the period has been read lets the reminders come from the real tables.
    restore.Set(Application::IsDevelopment, Application::SetDevelopment, false);

    const struct {
        int hour, minute, lives;
        const char *firstLife, *fullLives, *afterTwoDays;
    } kCases[] = {
        {12, 0, 0, "1 12:30", "1 14:30", "3 12:00"}, {12, 0, 3, "never", "1 13:00", "3 12:00"},
        {12, 0, 5, "never", "never", "3 12:00"},     {20, 50, 0, "1 21:20", "2 09:00", "3 20:50"},
        {23, 40, 0, "never", "2 09:00", "4 09:40"},  {3, 15, 4, "never", "1 09:00", "3 09:15"},
        {6, 10, 0, "1 06:40", "1 09:00", "3 09:10"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(fmt::format("{}:{} with {} lives", c.hour, c.minute, c.lives));
        SetTime(c.hour, c.minute);
        Player().SetGoodsCount(GoodId::Energy, c.lives);
        // Starts the countdown at this case's time; otherwise the wait would run from the previous
        // case.
        MLifeManager::Instance().ResetCountDown();
        SetPaused(true);
        EXPECT_EQ(Due(kFirstLife), c.firstLife);
        EXPECT_EQ(Due(kFullLives), c.fullLives);
        EXPECT_EQ(Due(kAfterTwoDays), c.afterTwoDays);

        SetPaused(false);
        EXPECT_TRUE(LocalNotifications::Pending().empty());
    }
}

TEST_F(Reminders, DailyOnesComeOnTheConfiguredDaysAndAllHaveTheirOwnTexts)
{
    SetTime(21, 0);
    SetPaused(true);
    // Paused at 21:00 on day 1, the three come 1, 3 and 7 days later, at 19:00.
    EXPECT_THAT((std::vector{Due(0), Due(1), Due(2)}), testing::ElementsAre("2 19:00", "4 19:00", "8 19:00"));

    std::set<std::string> texts;
    for (const LocalNotification& reminder : LocalNotifications::Pending()) {
        EXPECT_EQ(reminder.title, "Lorimel");
        // A key without a row is shown as itself, so this prefix would mean a text was not found.
        EXPECT_FALSE(reminder.message.starts_with("Noti_")) << reminder.message;
        // insert reports false for a text already in the set, which catches two reminders saying
        // the same.
        EXPECT_TRUE(texts.insert(reminder.message).second) << reminder.message;
    }
}

// Each pause takes the next text of the group, and a group of two starts over at the third.
TEST_F(Reminders, TextsTakeTurns)
{
    std::vector<std::string> texts;
    for (int pause = 0; pause < 3; ++pause) {
        SetPaused(true);
        texts.push_back(Find(kFullLives)->message);
    }
    EXPECT_NE(texts[0], texts[1]);
    EXPECT_EQ(texts[0], texts[2]);
}

// If either lives row is missing, none of the three reminders is sent, not even the two-day one
// whose row is there. Without row 101 the full-lives turn has already moved to 1 by then; without
// row 102 neither turn moves.
TEST_F(Reminders, ATableWithoutALivesRowSendsNoneOfItsOwn)
{
    constexpr char kFirstLifeRow[] = R"({"id": 101, "activate": 1, "type": "First_Energy", "text": "first"})";
    constexpr char kFullLivesRow[] = R"({"id": 102, "activate": 1, "type": "Full_Energy", "text": "full"})";
    constexpr char kDaysRow[] = R"({"id": 103, "activate": 1, "type": "nDay", "text": "days", "timeInSecond": 60})";
    const struct {
        std::string rows;
        bool sent;
        int fullTurn, firstTurn;
    } kCases[] = {
        // The full-lives text is picked first, so it takes its turn unless its own row is missing.
        {fmt::format("[{}, {}, {}]", kFirstLifeRow, kFullLivesRow, kDaysRow), true, 1, 1},
        {fmt::format("[{}, {}]", kFullLivesRow, kDaysRow), false, 1, 0},
        {fmt::format("[{}, {}]", kFirstLifeRow, kDaysRow), false, 0, 0},
    };
    UseTable("game", R"([{"id": 1, "life_time": 1800}])");
    UseTable("notificationgroup", R"([{"type": "full", "text": "A"}, {"type": "full", "text": "B"},
                                      {"type": "first", "text": "C"}, {"type": "first", "text": "D"}])");
    SetTime(12, 0);
    Player().SetGoodsCount(GoodId::Energy, 0);
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.rows);
        // The turns are kept in the preferences, so each case sets them back to 0 to be counted on
        // its own.
        Preferences::SetInt("index_nofitication_type_full", 0);
        Preferences::SetInt("index_nofitication_type_first", 0);
        UseTable("notification", c.rows);
        SetPaused(true);
        for (const int id : {kFirstLife, kFullLives, kAfterTwoDays})
            EXPECT_EQ(static_cast<bool>(Find(id)), c.sent) << id;
        EXPECT_EQ(Preferences::GetInt("index_nofitication_type_full"), c.fullTurn);
        EXPECT_EQ(Preferences::GetInt("index_nofitication_type_first"), c.firstTurn);
        SetPaused(false);
    }
}

// Switching off removes what is already pending at once, without waiting for a resume, and the
// next pause adds nothing.
TEST_F(Reminders, TheSwitchClearsAndStopsThemAll)
{
    SetPaused(true);
    ASSERT_TRUE(Find(kFirstLife));
    NotificationSubsystem::Instance().SetNotification(false);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    SetPaused(true);
    EXPECT_TRUE(LocalNotifications::Pending().empty());
}

} // namespace

} // namespace lorimel
