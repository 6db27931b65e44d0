#include "server/services/ActivityCalendar.h"

#include <nlohmann/json.hpp>

namespace lorimel::server {

namespace {

using Json = nlohmann::ordered_json;
using Days = std::chrono::days;
using std::chrono::duration_cast;
using std::chrono::milliseconds;

/// The first Monday since 1970.
constexpr Days kFirstMonday{4};

// The opening levels come one after another and between those of the boosters, so that a new player meets one new
// thing at a time.
constexpr int kStreakLevel = 11;
constexpr int kPassLevel = 15;
constexpr int kPiggyLevel = 22;

/// The settings as the game reads them: the first element of "activityconfig".
std::string Settings(Json element)
{
    return Json{{"activityconfig", Json::array({std::move(element)})}}.dump();
}

std::string WinStreak()
{
    // The same rows as the game's winstreak table: a bomb more for each level of the streak.
    const Json rewards = Json::array({
        {{"id", 1}, {"rewardType", "2001"}, {"rewardCount", "1"}, {"desc", "A rocket"}},
        {{"id", 2}, {"rewardType", "2001|2002"}, {"rewardCount", "1|1"}, {"desc", "A rocket and a bomb"}},
        {{"id", 3}, {"rewardType", "2001|2002|2003"}, {"rewardCount", "1|1|1"}, {"desc", "One of each"}},
    });
    return Settings({{"playerMinLevel", kStreakLevel}, {"rewardList", rewards}});
}

std::string OneTimePass()
{
    // The same rows as the game's makebreakthrough and makebreakthroughreward tables.
    const auto medals = [](int id, const char* name, int count) {
        return Json{{"id", id},         {"name", name},          {"rewardType", 5001}, {"rewardCount", count},
                    {"desc", "Medals"}, {"conditionArgument", 0}};
    };
    const auto tier = [](int number, int medalsNeeded) {
        return Json{{"id", 1000 + number},
                    {"name", "Tier " + std::to_string(number)},
                    {"conditionArgument", medalsNeeded},
                    {"rewardGroupId", 10 + number},
                    {"desc", "Pass reward"}};
    };
    return Settings({{"playerMinLevel", kPassLevel},
                     {"resetCoinCount", 300},
                     {"breakThroughList", Json::array({medals(1001, "First try", 3), medals(1002, "Second try", 2),
                                                       medals(1003, "Third try", 1), medals(1004, "Later try", 1)})},
                     {"rewardList", Json::array({tier(1, 3), tier(2, 8), tier(3, 15), tier(4, 24), tier(5, 36)})}});
}

std::string PiggyBank()
{
    // The same rows as the game's proofbox table; each is sold by the shop's row of the same price.
    const auto box = [](int id, const char* name, int begin, int down, int up, int shopRow, int basic) {
        return Json{{"id", id},
                    {"name", name},
                    {"rewardBegin", begin},
                    {"rewardDown", down},
                    {"rewardUp", up},
                    {"boxPriceId", std::to_string(shopRow)},
                    {"coinBasic", basic},
                    {"coinMoves", 5},
                    {"boxPriceDiscount", ""},
                    {"iconPriceDiscount", ""},
                    {"iconBox", "piggy_box" + std::to_string(id)},
                    {"iconBoxFull", "piggy_box" + std::to_string(id) + "_full"}};
    };
    return Settings({{"playerMinLevel", kPiggyLevel},
                     {"rewardList", Json::array({box(1, "Small Piggy Bank", 200, 600, 1500, 201, 40),
                                                 box(2, "Large Piggy Bank", 500, 1800, 4500, 202, 60),
                                                 box(3, "Grand Piggy Bank", 1000, 4000, 10000, 203, 80)})}});
}

} // namespace

std::vector<RepeatingActivity> ActivityCalendar()
{
    const auto at = [](Days days) { return duration_cast<milliseconds>(days); };
    // Each window is the only one of its kind at a time, and a pass is listed only while it runs.
    return {
        {"streak", "OPS_EVENT_TYPE_WIN_STREAK", at(kFirstMonday), at(Days{3}), at(Days{2}), WinStreak()},
        {"pass", "OPS_EVENT_TYPE_ONE_TIME_PASS", at(kFirstMonday), at(Days{7}), at(Days{5}), OneTimePass()},
        {"piggy", "OPS_EVENT_TYPE_PIGGY_BANK", at(kFirstMonday), at(Days{7}), at(Days{6}), PiggyBank()},
    };
}

} // namespace lorimel::server
