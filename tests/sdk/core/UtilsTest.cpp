/*
 * Checks the helpers for text, time and chance against worked values.
 */
#include "sdk/core/Utils.h"

#include "engine/WorldTest.h"
#include "engine/time/DateTime.h"
#include "engine/time/ManualClock.h"

#include <gmock/gmock.h>

namespace lorimel {
namespace {

using namespace Utils;
using SdkUtilsTest = WorldTest;

TEST_F(SdkUtilsTest, TextsComeOutAsPlayersReadThem)
{
    // Any size above zero shows at least 0.1K, and 1536 / 1024 gives 1.5K. The largest unit of
    // time in a format takes up what has no place of its own: 3700 seconds are 61 minutes and 40
    // seconds where hours are absent. Minutes without hours count the whole time even beside days,
    // so 90000 seconds give 1 and 1500.
    const std::pair<std::string, const char*> kCases[] = {
        {FormatNumber(999), "999"},
        {FormatNumber(-123456), "-123,456"},
        {FormatNumber(1234566.5), "1,234,567"},
        {FormatMoney(-1234.5f), "-$1,234.50"},
        {FormatSize(0), "0K"},
        {FormatSize(1), "0.1K"},
        {FormatSize(1536), "1.5K"},
        {FormatSize(1048576), "1.0M"},
        {GetTimeString("%hh:%mm:%ss", 59), "00:00:59"},
        {GetTimeString("%mm:%ss", 3700), "61:40"},
        {GetTimeString("%dd %h", 863999), "09 23"},
        {GetTimeString("%d and %m", 90000), "1 and 1500"},
        {GetTimeString("%ms", 2), "2000"},
        {PlayerIdToString(1), "b2c3d5"},
        {Validate("a\tb\u200b日本\U0001F600é"), "ab日本é"},
        {ValidateEx("\U0001F300a\U0001F600"), "a\U0001F600"},
        {RemoveEmoji("é1日22x", "[0-9]+|日"), "éx"},
        {GetMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72"},
    };
    for (const auto& [actual, expected] : kCases)
        EXPECT_EQ(actual, expected);

    // Characters outside ASCII are hashed as question marks, so different texts can share a hash.
    EXPECT_EQ(GetMD5Hash("é"), GetMD5Hash("?"));
    EXPECT_EQ(StringToPlayerId("B2C3D5"), 1u);
    EXPECT_THROW(StringToPlayerId("b2g"), std::invalid_argument);
}

TEST_F(SdkUtilsTest, DaysTurnAtMidnightUtcWhateverTheZone)
{
    // In milliseconds, one and a half seconds before the first midnight UTC. Two hours east it is
    // already 01:59 on January 2, yet tomorrow still begins at 86,400.
    const auto clock = std::make_shared<ManualClock>(86'398'500);
    clock->SetUtcOffsetSeconds(7200);
    Clock::Replace(clock);
    restore.Then([] { Clock::Replace(nullptr); });

    EXPECT_EQ(TotalSeconds(), 86'398);
    EXPECT_EQ(GetTomorrowTimestamp(), 86'400);
    EXPECT_EQ(Countdown(86'400), 1.5);
    EXPECT_EQ(PastTime(ParseTimeFromNow(-3)), 3);
    // The two times are one second apart but lie on either side of midnight, which makes one day.
    EXPECT_EQ(GetDayInterval(86'400, 86'399), 1);
    EXPECT_EQ(GetTimeStampDateString(86'398'500, "MM-dd HH:mm"), "01-02 01:59");
}

TEST_F(SdkUtilsTest, ChanceFollowsTheWeights)
{
    std::array<int, 4> drawn{};
    for (int i = 0; i < 4000; ++i)
        ++drawn.at(RandomByWeight(std::vector{0, 3, 0, 1}));
    // An entry of weight 0 is not drawn. The weight 3 out of 4 should take about 3000 of the 4000
    // draws.
    EXPECT_EQ(drawn[0] + drawn[2], 0);
    EXPECT_NEAR(drawn[1], 3000, 150);

    // With no weight at all the first index is returned, and for a map the key 4, although 9 is
    // listed first.
    EXPECT_EQ(RandomByWeight(std::vector{0, 0}), 0);
    EXPECT_EQ(RandomByWeight(OrderedMap<int, int>{{9, 0}, {4, 0}}), 4);
    // Both ends belong to the range, and a range that runs backwards is empty.
    EXPECT_THAT(GetRandomList(5, 8), testing::UnorderedElementsAre(5, 6, 7, 8));
    EXPECT_THAT(GetRandomList(5, 5), testing::ElementsAre(5));
    EXPECT_THAT(GetRandomList(5, 2), testing::IsEmpty());
}

} // namespace
} // namespace lorimel
