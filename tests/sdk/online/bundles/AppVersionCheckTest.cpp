/*
 * Checks the minimum app version that the server's configuration demands. CheckTwice serves a
 * given minimum, asks twice, and returns the events of both checks with the last verdict, so a
 * single start event shows that the second check was answered without asking again.
 */
#include "sdk/online/bundles/VersionManager.h"

#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "support/EventLog.h"
#include "support/OnlineTest.h"

namespace lorimel {
namespace {

using Stage = CheckUpdateEvent::CheckUpdateEventType;

class AppVersionCheckTest : public OnlineTest {
protected:
    /// The events of two checks in a row, and the verdict that the second was handed.
    std::pair<std::vector<Stage>, AppUpdateResult> CheckTwice(const std::string& minimum)
    {
        // The argument is raw JSON and goes in unquoted: {"google": []} becomes
        // {"minSupportAppVer":{"google": []}}.
        serverOptions.clientConfig = R"({"minSupportAppVer":)" + minimum + "}";
        StopServer();
        StartServer();
        const EventLog<CheckUpdateEvent> checks;

        AppUpdateResult verdict{};
        for (int check = 0; check < 2; ++check) {
            // Both callbacks write the same variable, so the later answer replaces the earlier
            // one.
            VersionManager::Instance().CheckAppVersion([&](AppUpdateResult earlier) { verdict = earlier; });
            RunSeconds(1);
        }
        std::vector<Stage> stages;
        for (const CheckUpdateEvent& event : checks.events)
            stages.push_back(event.checkUpdateEventType);
        return {stages, verdict};
    }
};

TEST_F(AppVersionCheckTest, AsksOnceADayAndRemembersTheAnswer)
{
    const auto [stages, verdict] = CheckTwice(R"({"google": 999999, "force": {"google": true}})");
    EXPECT_THAT(stages,
                testing::ElementsAre(Stage::CHECK_UPDATE_EVENT_TYPE_START, Stage::CHECK_UPDATE_EVENT_TYPE_FINISH));
    EXPECT_EQ(verdict, AppUpdateResult::Force);
}

TEST_F(AppVersionCheckTest, ForcesTheUpdateWhenTheSwitchIsWrittenAsText)
{
    // Here the version is a string, and "force" is a string that itself holds JSON, whose switch
    // is again the text "true".
    const auto [stages, verdict] = CheckTwice(R"({"google": "999999", "force": "{\"google\": \"true\"}"})");
    EXPECT_THAT(stages,
                testing::ElementsAre(Stage::CHECK_UPDATE_EVENT_TYPE_START, Stage::CHECK_UPDATE_EVENT_TYPE_FINISH));
    EXPECT_EQ(verdict, AppUpdateResult::Force);
}

TEST_F(AppVersionCheckTest, LetsThePlayerInWhenTheAnswerMakesNoSense)
{
    const auto [stages, verdict] = CheckTwice(R"({"google": []})");
    // One failure for two checks: the second neither asks again nor reports another failure, and
    // the player still counts as up to date.
    EXPECT_THAT(stages,
                testing::ElementsAre(Stage::CHECK_UPDATE_EVENT_TYPE_START, Stage::CHECK_UPDATE_EVENT_TYPE_FAILURE));
    EXPECT_EQ(verdict, AppUpdateResult::Newest);
}

} // namespace
} // namespace lorimel
