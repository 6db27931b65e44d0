/*
 * Runs the small text, time, colour and angle helpers over tables of inputs and expected results,
 * chiefly to fix what they give for malformed, empty, negative and boundary values. The helpers
 * are called directly, so a row can be added without touching other tests. The two tests that
 * depend on the present time put a ManualClock in place of the shared Clock and register its
 * removal with a Restorer, because the replacement is global and would otherwise reach later
 * tests.
 */
#include "engine/WorldTest.h"
#include "engine/time/ManualClock.h"
#include "framework/text/StringUtils.h"
#include "framework/text/TimeUtils.h"
#include "framework/text/UpdateChecker.h"
#include "framework/util/ColorUtils.h"
#include "framework/util/CommonUtil.h"
#include "framework/util/myHelp.h"
#include "gamedata/inventory/ItemData.h"
#include "support/Restorer.h"

#include <gtest/gtest.h>

namespace lorimel {

namespace {

TEST(StringUtils, ABadRewardBecomesZerosAndIsNeverDropped)
{
    // Each entry between semicolons yields one award, even an empty one, so "" gives 0x0 and a
    // trailing semicolon adds another. In the last row "1001" has no count and gets 0, "x,5" loses
    // only its id, " 1001 , 5 ,7" is trimmed and its third field ignored, and 9999999999 does not
    // fit a 32-bit int, so that id becomes 0 while the count stays 1.
    const std::pair<const char*, const char*> kCases[] = {
        {"1001,200;2001,1", "1001x200 2001x1 "},
        {"", "0x0 "},
        {"1001,100;", "1001x100 0x0 "},
        {"1001;x,5; 1001 , 5 ,7;9999999999,1", "1001x0 0x5 1001x5 0x1 "},
    };
    for (const auto& [text, expected] : kCases) {
        std::string items;
        for (const ItemData& item : StringUtils::StringToAwards(text))
            items += fmt::format("{}x{} ", static_cast<int>(item.id), item.count);
        EXPECT_EQ(items, expected) << text;
    }
}

TEST(StringUtils, PosesAndColoursFallBack)
{
    Vec3 position;
    Quat rotation;
    float fov = 0;
    // The unreadable "x" counts as 0 and does not make the parse fail, so the rotation comes out
    // as none.
    EXPECT_TRUE(StringUtils::ParsePosAndRot("1,2.5,-3;0,x,0;40", position, rotation, fov));
    EXPECT_EQ(std::tuple(position, rotation, fov), std::tuple(Vec3(1, 2.5f, -3), kNoRotation, 40.0f));
    // The first text lacks the third part and the second has no number there. The variables still
    // hold the values of the successful parse, so the check also shows that a failure overwrites
    // all three, with 55 as the field of view.
    for (const char* text : {"1,2,3;0,90,0", "1,2,3;0,90,0;wide"}) {
        EXPECT_FALSE(StringUtils::ParsePosAndRot(text, position, rotation, fov));
        EXPECT_EQ(std::tuple(position, rotation, fov), std::tuple(kOne, kNoRotation, 55.0f));
    }

    EXPECT_EQ(StringUtils::StringToColor("FF8000"), Color::FromBytes(255, 128, 0));
    // One bad pair spoils the whole colour: the readable FF and 80 are not kept.
    EXPECT_EQ(StringUtils::StringToColor("FF80GG"), Color::White());
}

TEST(CommonUtil, WritesDurations)
{
    // The clock form shows hours only when there are some: 3725 is 1 * 3600 + 2 * 60 + 5, hence
    // 01:02:05. Below zero each part carries its own sign, so -65 splits into -1 and -5. The
    // compact form drops parts that are zero, pads only the seconds, and is empty for zero and
    // below.
    const std::tuple<int, const char*, const char*> kCases[] = {
        {0, "00:00", ""},          {5, "00:05", "05S"},           {60, "01:00", "1M"},
        {3599, "59:59", "59M59S"}, {3725, "01:02:05", "1H2M05S"}, {360000, "100:00:00", "100H"},
        {-65, "-01:-05", ""},      {-3725, "-01:-02:-05", ""},
    };
    for (const auto& [seconds, clock, compact] : kCases) {
        EXPECT_EQ(CommonUtil::displayTimeStr(seconds), clock);
        EXPECT_EQ(CommonUtil::TimeFormat(seconds), compact);
    }
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit.
    EXPECT_EQ(TimeSpanExtensions::GetTimeStringBy_DHMS(90'061), "1D:01:01:01");
    // Unlike displayTimeStr, this one stops at zero for a negative span.
    EXPECT_EQ(TimeSpanExtensions::GetTimeStringByHourMinSec(-5), "00:00:00");
}

TEST(CommonUtil, ConvertsServerTimes)
{
    // Half a second goes to the even neighbour: ...400.5 falls to 400 while ...401.5 rises to 402.
    // Plain truncation would fail the second line, and rounding halves up the first.
    EXPECT_EQ(CommonUtil::DateTime2Seconds(CommonUtil::Millisecond2Datetime(1'803'902'400'500)), 1'803'902'400);
    EXPECT_EQ(CommonUtil::DateTime2Seconds(CommonUtil::Millisecond2Datetime(1'803'902'401'500)), 1'803'902'402);
    EXPECT_EQ(CommonUtil::Second2Datetime(-1), DateTime::UnixEpoch());
}

using CountDownTest = WorldTest;

TEST_F(CountDownTest, AnEndThatWasNeverSetHasFinished)
{
    const auto clock = std::make_shared<ManualClock>();
    Clock::Replace(clock);
    restore.Then([] { Clock::Replace(nullptr); });
    // Taken from the same constant at which the manual clock starts, so the rows below are exact
    // to the second.
    const DateTime now = CommonUtil::Millisecond2Datetime(ManualClock::kDefaultStartMillis);
    const std::tuple<DateTime, const char*, bool> kCases[] = {
        {now.AddSeconds(65), "01:05", false},
        {now.AddSeconds(1), "00:01", false},
        {now, "Finished", true},
        {DateTime{}, "Finished", true},
    };
    for (const auto& [end, text, ended] : kCases) {
        // Starts as the opposite of what is expected, so CountDown has to write the flag in both
        // outcomes; leaving it alone fails.
        bool isCountEnd = !ended;
        EXPECT_EQ(CommonUtil::CountDown(end, isCountEnd), text);
        EXPECT_EQ(isCountEnd, ended);
    }
}

TEST(CommonUtil, AFlightBendsAndLeavesOutTheOrigin)
{
    const std::vector<Vec3> path = CommonUtil::GenerateBezierPoints(kZero, {8, 0, 0}, 2);
    ASSERT_EQ(path.size(), 2u);
    // Both ends lie at height 0, so a first point below -1 shows that the path sags instead of
    // running straight. The start is left out, and the last point must be exactly the target.
    EXPECT_LT(path[0].y, -1);
    EXPECT_EQ(path[1], Vec3(8, 0, 0));
}

TEST(TimeUtils, StampsIgnoreTheZoneAndTextsFollowIt)
{
    const auto clock = std::make_shared<ManualClock>();
    // Two hours ahead of UTC. The stamp must stay the clock's own, while the text moves from 12:00
    // to 14:00.
    clock->SetUtcOffsetSeconds(7200);
    Restorer restore;
    Clock::Replace(clock);
    restore.Then([] { Clock::Replace(nullptr); });
    EXPECT_EQ(ColorUtils::GetTimeStamp(), ManualClock::kDefaultStartMillis);
    EXPECT_EQ(TimeUtils::GetDateByTimeStamp(TimeUtils::GetTimeStampMilliseconds()), "2027-03-01  14:00:00");
}

TEST(UpdateChecker, ComparesTheNumbersThatBothHave)
{
    // Parts compare as numbers, not as text, so 2 is below 10 and 1.10 above 1.9. Only the parts
    // present on both sides count: 1.2 and 1.2.1 tie on 1.2, which is no upgrade, and an empty
    // version never gives one.
    const std::tuple<const char*, const char*, bool> kCases[] = {
        {"1.2.3", "1.3.0", true}, {"2.0", "10.0", true}, {"1.10.0", "1.9.9", false},
        {"1.2", "1.2.1", false},  {"", "1", false},
    };
    for (const auto& [saved, current, newer] : kCases)
        EXPECT_EQ(UpdateChecker::Instance().isVersionUpGrade(saved, current), newer) << saved << " " << current;
}

TEST(ColorUtils, TellsAddressesFromNearMisses)
{
    for (const char* address : {"a@bb.cc", " first.last-1@mail.example.org "})
        EXPECT_TRUE(ColorUtils::IsEmail(address)) << address;
    // A dot right before the @ is refused. The long runs of letters hold no @ at all; the million
    // must be turned down without exhausting the stack.
    for (const std::string& text :
         {std::string{}, std::string{"a.@bb.cc"}, std::string(200, 'a'), std::string(1'000'000, 'a')})
        EXPECT_FALSE(ColorUtils::IsEmail(text));
}

TEST(myHelp, HeadingsAreRightAlongEveryAxis)
{
    struct Case {
        Vec3 way;
        float fromZ;
        float fromX;
    };
    // The first angle turns from +Z towards +X and gives 360, not 0, for +Z itself. The second
    // turns from +X towards +Z and is not brought into one circle: straight down -Z is 270, yet
    // {1, 0, -1} is -45. No direction at all counts as +X in both.
    const Case kCases[] = {{{1, 0, 0}, 90, 0},     {{-1, 0, 0}, 270, 180}, {{0, 0, 1}, 360, 90},
                           {{0, 0, -1}, 180, 270}, {{1, 0, -1}, 135, -45}, {{-1, 0, -1}, 225, 225},
                           {kZero, 90, 0}};
    for (const Case& c : kCases) {
        EXPECT_NEAR(myHelp::GetAngleY(kZero, c.way), c.fromZ, 0.01);
        EXPECT_NEAR(myHelp::GetAngle(kZero, c.way), c.fromX, 0.01);
    }
}

} // namespace

} // namespace lorimel
