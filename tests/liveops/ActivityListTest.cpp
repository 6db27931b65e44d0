/*
 * Checks how a list of activity records is read, sifted and applied to the manager of its kind,
 * and what is remembered from one list to the next. ApplyCached stores a list and its expiry in
 * the preferences, from where the request reads it and hands the fitting records to the manager,
 * whose counters show what arrived. Other tests hand records to the manager directly. Records run
 * by the server's time in milliseconds, while the cache expires by the device's clock in seconds.
 * The last test stands apart and compares the local server's calendar with the game's tables.
 */
#include "engine/core/Json.h"
#include "engine/preferences/Preferences.h"
#include "engine/reflect/TypeOf.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "gamedata/tables/ActivityTables.h"
#include "gamedata/tables/CachedTable.h"
#include "liveops/ActivityRequest.h"
#include "liveops/BaseActivityMgr.h"
#include "sdk/core/Utils.h"
#include "sdk/online/api/APIManager.h"
#include "server/services/ActivityCalendar.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

#include <set>

namespace lorimel {
namespace {

constexpr EActivityType kKind = EActivityType::OPS_EVENT_TYPE_ENDLESS;
// In milliseconds, 60 * 60 * 1000, the unit of a record's start and end.
constexpr std::int64_t kHour = 3'600'000;

/// A kind of its own that counts what is asked of it, and reads settings as every kind does.
class Counting final : public BaseActivityMgr {
public:
    // Empty settings admit nobody and are not parsed. Otherwise the first element alone decides,
    // so Level(6) gives 6.
    int GetLevelFromJson(const std::string& config) override
    {
        if (config.empty())
            return kNobody;
        return ParseJson(config).at("activityconfig").at(0).at("playerMinLevel").get<int>();
    }
    void SetAcitivityConfigs(const std::vector<ActivityServerConfig>& configs, bool server) override
    {
        // Recorded before the base class acts on it, so the test sees the list just as it was
        // handed over.
        handed.push_back(configs);
        BaseActivityMgr::SetAcitivityConfigs(configs, server);
    }
    // Only counts: unlike the other two overrides, it does not pass the call on to the base class.
    void DisActive() override { ++switchedOff; }
    bool checkFinished() override
    {
        ++finishChecks;
        return BaseActivityMgr::checkFinished();
    }

    // One entry for each call, an empty list included, so its size tells how often the manager was
    // handed a list.
    std::vector<std::vector<ActivityServerConfig>> handed;
    int switchedOff = 0;
    int finishChecks = 0;
};

class ActivityListTest : public GameTest {
protected:
    void AfterBoot() override
    {
        manager_.initActivity(kKind);
        // The callback returns a reference to a member of this fixture, so the registration must
        // not outlast it. The clean-up withdraws it.
        ActivityRequest::Register({.type = kKind, .manager = [this]() -> BaseActivityMgr& { return manager_; }});
        restore.Then([] { ActivityRequest::Withdraw(kKind); });
    }

    static std::int64_t Now() { return static_cast<std::int64_t>(APIManager::Instance().GetServerTime()); }

    // The start lies an hour back. A negative fromNow makes a record that is over: with -kHour it
    // ended at the moment it started.
    static ActivityServerConfig Running(std::string id, std::int64_t fromNow, std::string config = Level(1))
    {
        return {.ActivityId = std::move(id),
                .ActivityType = EnumName(kKind),
                .StartTime = static_cast<std::uint64_t>(Now() - kHour),
                .EndTime = static_cast<std::uint64_t>(Now() + fromNow),
                .Config = std::move(config)};
    }

    static std::string Level(int level)
    {
        // Doubled braces are how fmt writes a single one: Level(6) gives {"activityconfig":
        // [{"playerMinLevel": 6}]}.
        return fmt::format(R"({{"activityconfig": [{{"playerMinLevel": {}}}]}})", level);
    }

    /// Applies a list through the cache, as a fresh list of the last hour is applied.
    bool ApplyCached(const std::vector<ActivityServerConfig>& configs)
    {
        // Both values must be stored before the request. With an expiry a minute ahead the cache
        // is valid, so the list is taken from it.
        Preferences::SetString(ActivityRequest::ACTIVITY_JSON_CONFIGS, ActivityRequest::ToJson(configs));
        Preferences::SetString(ActivityRequest::ACTIVITY_EXPIRE_TIME, std::to_string(Utils::TotalSeconds() + 60));
        bool finished = false;
        // The callback writes to a local variable, which is sound only because a list from the
        // cache is applied before the call returns.
        ActivityRequest::Instance().RequestActivityInfosFromServer([&finished] { finished = true; });
        return finished;
    }

    Counting manager_;
};

TEST_F(ActivityListTest, ReadsSettingsThatHoldAnElementAndNoOthers)
{
    // What counts is the shape: a list under activityconfig whose first element is an object or
    // null. A number there, an empty list, another key or text that breaks off is refused.
    const struct {
        const char* config;
        bool readable;
    } kCases[] = {
        {"", true},                                               // nobody is admitted
        {R"({"activityconfig": [{"playerMinLevel": 4}]})", true}, //
        {R"({"activityconfig": [null]})", true},                  // nobody is admitted
        {R"({"activityconfig": []})", false},
        {R"({"activityconfig": {"playerMinLevel": 4}})", false},
        {R"({"activityconfig": [4]})", false},
        {R"({"other": [{"playerMinLevel": 4}]})", false},
        {R"([{"playerMinLevel": 4}])", false},
        {"{\"activityconfig\": [", false},
    };
    for (const auto& [config, readable] : kCases)
        EXPECT_EQ(manager_.IsConfigReadable(config), readable) << config;
}

TEST_F(ActivityListTest, AnUnreadableRecordCostsOnlyItself)
{
    std::vector configs{Running("broken", kHour, R"({"activityconfig": []})"), Running("good", kHour, Level(6))};
    configs.push_back(configs.back());
    configs.back().ActivityType = "ops_event_type_endless"; // not the kind's name
    ActivityServerConfig byNumber = Running("numbered", kHour, Level(7));
    // The type may also be given as the kind's number, and such a record must arrive like one with
    // the name.
    byNumber.ActivityType = "12";
    configs.push_back(byNumber);

    EXPECT_TRUE(ApplyCached(configs));
    ASSERT_EQ(manager_.handed.size(), 1u);
    // Two of the four records are left, in their old order. The first of them is applied, so the
    // level in force is 6 and not 7.
    EXPECT_EQ(manager_.handed[0], (std::vector{configs[1], byNumber}));
    EXPECT_EQ(manager_.actConfig->ActivityId, "good");
    EXPECT_EQ(manager_.StartMinLevel, 6);
}

TEST_F(ActivityListTest, SettingsThatWouldTakeGoodsAwayOrWrapRoundCostOnlyTheirRecord)
{
    const auto settings = [](std::string_view row) {
        return fmt::format(R"({{"activityconfig": [{{"playerMinLevel": 1, "rewardList": [{}]}}]}})", row);
    };
    // Amounts below zero or beyond a 32-bit int are refused, also within a text of amounts parted
    // by bars: 1|2 passes and 1|-1 does not. 2147483647 is the largest that fits, and one more is
    // refused. A description may hold bars and minus signs, as it is not an amount.
    const struct {
        const char* row;
        bool kept;
    } kCases[] = {
        {R"({"id": 1, "rewardBegin": 200, "rewardUp": 1500, "rewardCount": "1|2"})", true},
        {R"({"id": 1, "rewardBegin": -200})", false},
        {R"({"id": 1, "coinMoves": 2147483648})", false},
        {R"({"id": 1, "coinMoves": 2147483647})", true},
        {R"({"id": 1, "rewardCount": 1e300})", false},
        {R"({"id": 1, "rewardCount": "1|-1"})", false},
        {R"({"id": 1, "rewardCount": "1|99999999999999999999"})", false},
        {R"({"id": 1, "desc": "Monday - Friday | 9-5"})", true},
    };
    for (const auto& [row, kept] : kCases) {
        SCOPED_TRACE(row);
        // The list of calls grows from case to case, so without this the size of 1 expected below
        // would fail from the second case on.
        manager_.handed.clear();
        const std::vector configs{Running("hostile", kHour, settings(row)), Running("plain", kHour, Level(6))};
        EXPECT_TRUE(ApplyCached(configs));
        ASSERT_EQ(manager_.handed.size(), 1u);
        // The plain record stands behind the other, so it is the last whether or not the first was
        // kept.
        EXPECT_EQ(manager_.handed[0].size(), kept ? 2u : 1u);
        EXPECT_EQ(manager_.handed[0].back().ActivityId, "plain");
    }
}

TEST_F(ActivityListTest, TheFirstRunningRecordStaysAppliedOrElseTheLast)
{
    // With the first over and the second running, the second is applied. With both over it is the
    // last in the list, and with both running the first, although the second ends later.
    const struct {
        std::int64_t firstEnds, secondEnds;
        const char* applied;
    } kCases[] = {{-kHour, kHour, "second"}, {-2 * kHour, -kHour, "second"}, {kHour, 2 * kHour, "first"}};
    for (const auto& [firstEnds, secondEnds, applied] : kCases) {
        manager_.SetAcitivityConfigs({Running("first", firstEnds), Running("second", secondEnds)}, true);
        EXPECT_EQ(manager_.actConfig->ActivityId, applied) << firstEnds << ", " << secondEnds;
        // A new running is kept for the next start of the game.
        BaseActivityMgr reloaded;
        reloaded.initActivity(kKind);
        // The new manager has been handed nothing, so its record can come only from what the other
        // one stored.
        EXPECT_EQ(reloaded.actConfig, manager_.actConfig);
    }
}

TEST_F(ActivityListTest, AnOperatorsEndIsHandledOnceAndOwesTheEndNotice)
{
    manager_.SetAcitivityConfigs({Running("a12", kHour)}, true);
    ActivityServerConfig ended = Running("a12", kHour);
    // The end time is still an hour ahead, so it is this flag and not the clock that ends the
    // activity.
    ended.ManualEnd = true;
    manager_.SetAcitivityConfigs({ended}, true);
    EXPECT_EQ(manager_.NotShowEndActivityId, "a12");
    EXPECT_TRUE(manager_.WasEndedByHand());
    EXPECT_TRUE(manager_.needShowEndPanel());
    const int switchedOff = manager_.switchedOff;

    // Seen before, and so is an id that is part of one seen before.
    ended.ActivityId = "a1";
    // Cleared so that a notice owed anew would be seen.
    manager_.NotShowEndActivityId.reset();
    manager_.SetAcitivityConfigs({Running("a12", kHour), ended}, true);
    EXPECT_FALSE(manager_.NotShowEndActivityId);
    EXPECT_EQ(manager_.switchedOff, switchedOff);
}

TEST_F(ActivityListTest, OperatorsEndsWithoutEndKeepOnlyTheLatestHandled)
{
    const std::string handledKey = BaseActivityMgr::KEY_ACTIVITY_CONFIG_ID_PREFIX + EnumName(kKind);
    std::vector<ActivityServerConfig> ended;
    for (int reply = 0; reply < 5; ++reply) {
        ended.clear();
        for (int running = 0; running < 1000; ++running) {
            // Each id has about 246 characters. Five lists of 1000 would come to more than 1.2
            // million if none were dropped.
            ended.push_back(Running(fmt::format("{}-{}-{}", reply, running, std::string(240, 'x')), kHour));
            ended.back().ManualEnd = true;
        }
        manager_.SetAcitivityConfigs(ended, true);
    }
    const std::string handled = Preferences::GetString(handledKey);
    EXPECT_LE(handled.size(), BaseActivityMgr::kMaxHandledEndBytes);
    // The space in front shows that the text was cut between two ids and not through one.
    EXPECT_THAT(handled, testing::StartsWith(" "));
    // The last list is still known as handled, whole.
    manager_.SetAcitivityConfigs(ended, true);
    // Had an id of the last list been dropped, it would be handled and added again, and the text
    // would differ.
    EXPECT_EQ(Preferences::GetString(handledKey), handled);
}

TEST_F(ActivityListTest, AnEmptyListAsksWhetherEachKindHasFinished)
{
    // Without a single record the managers are not handed a list; they are asked to check for
    // themselves.
    EXPECT_TRUE(ApplyCached({}));
    EXPECT_TRUE(manager_.handed.empty());
    EXPECT_EQ(manager_.finishChecks, 1);

    // Records of other kinds only: each kind is handed an empty list instead.
    ActivityServerConfig other = Running("sale", kHour);
    other.ActivityType = "OPS_EVENT_TYPE_SALE";
    EXPECT_TRUE(ApplyCached({other}));
    // The braces stand for one call that was handed an empty list, not for no call.
    EXPECT_EQ(manager_.handed, std::vector<std::vector<ActivityServerConfig>>{{}});
    EXPECT_EQ(manager_.finishChecks, 1);
}

TEST_F(ActivityListTest, TheCacheLastsAnHourByTheDevicesClock)
{
    // After 59 minutes the cache is still valid. At 60 the clock stands exactly on the expiry, and
    // that already counts as expired.
    const std::int64_t expiry = Utils::TotalSeconds() + ActivityRequest::kCacheSeconds;
    EXPECT_TRUE(ActivityRequest::IsLocalConfigValid(std::to_string(expiry)));
    TheClock().Advance(59 * 60);
    EXPECT_TRUE(ActivityRequest::IsLocalConfigValid(std::to_string(expiry)));
    TheClock().Advance(60);
    EXPECT_FALSE(ActivityRequest::IsLocalConfigValid(std::to_string(expiry)));
    // Text that is empty, not a number throughout or too large for 64 bits counts as expired.
    for (const char* expiryText : {"", "soon", "12abc", "99999999999999999999"})
        EXPECT_FALSE(ActivityRequest::IsLocalConfigValid(expiryText)) << expiryText;

    // A cache that cannot be read leaves the list as it was.
    ActivityRequest& request = ActivityRequest::Instance();
    request.activityConfigs = {Running("kept", kHour)};
    // This parses as JSON but is no list, and the valid expiry makes sure that it is really read.
    Preferences::SetString(ActivityRequest::ACTIVITY_JSON_CONFIGS, "{\"not\": \"a list\"}");
    Preferences::SetString(ActivityRequest::ACTIVITY_EXPIRE_TIME, std::to_string(Utils::TotalSeconds() + 60));
    request.RequestActivityInfosFromServer({});
    EXPECT_TRUE(request.GetActivityConfigById("kept"));

    // An empty expiry is enough to make the cache invalid, as shown above.
    request.resetStorage();
    EXPECT_EQ(Preferences::GetString(ActivityRequest::ACTIVITY_EXPIRE_TIME), "");
}

TEST_F(ActivityListTest, ANeverOpenedRunningIsNotFinished)
{
    // No record has been handed over, so there is no running that could have ended and nothing to
    // switch off.
    EXPECT_FALSE(manager_.checkFinished());
    EXPECT_EQ(manager_.switchedOff, 0);
}

/// The local server's calendar offers each kind to a player of its own level, with the rows of the game's tables.
TEST_F(ActivityListTest, TheLocalCalendarMatchesTheTables)
{
    std::set<int> levels;
    for (const server::RepeatingActivity& plan : server::ActivityCalendar()) {
        const Json element = ParseJson(plan.config).at("activityconfig").at(0);
        // The insert fails for a level that is already there, so two plans with the same level are
        // caught here.
        EXPECT_TRUE(levels.insert(element.at("playerMinLevel").get<int>()).second) << plan.name;
        // A running must end before the next one of its plan begins, with a gap between them.
        EXPECT_LT(plan.length, plan.period) << plan.name;
        EXPECT_TRUE(ParseActivityType(plan.type)) << plan.name;
        // The second argument carries nothing but the row type, from which the compiler deduces
        // Row.
        const auto expectRows = [&]<class Row>(const char* key, std::type_identity<Row>) {
            std::vector<Row> rows;
            ReadJson(rows, element.at(key));
            // The plan's rows are read and written again before they are compared, so spacing or
            // the order of keys in its text makes no difference.
            EXPECT_EQ(WriteJson(rows), WriteJson(CachedTable<Row>::Rows())) << plan.name << " " << key;
        };
        // The kind decides which tables the lists must match. Whatever is not one of the two named
        // here is compared with TableProofBox, so a plan with other rows needs a branch of its
        // own.
        if (plan.type == "OPS_EVENT_TYPE_WIN_STREAK")
            expectRows("rewardList", std::type_identity<TableWinStreak>{});
        else if (plan.type == "OPS_EVENT_TYPE_ONE_TIME_PASS") {
            expectRows("breakThroughList", std::type_identity<TableMakeBreakthrough>{});
            expectRows("rewardList", std::type_identity<TableMakeBreakthroughReward>{});
        } else
            expectRows("rewardList", std::type_identity<TableProofBox>{});
    }
    // As no level occurs twice, this also means three plans. A fourth in the calendar changes this
    // number.
    EXPECT_EQ(levels.size(), 3u);
}

} // namespace
} // namespace lorimel
