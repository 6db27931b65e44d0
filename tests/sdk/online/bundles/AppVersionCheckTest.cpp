#include "sdk/online/bundles/VersionManager.h"

#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "support/OnlineTest.h"
#include "support/Restorer.h"

namespace lorimel {
namespace {

using Stage = CheckUpdateEvent::CheckUpdateEventType;

class AppVersionCheckTest : public OnlineTest {
protected:
    /// The events of two checks in a row, and the verdict that the second was handed.
    std::pair<std::vector<Stage>, AppUpdateResult> CheckTwice(const std::string& minimum)
    {
        serverOptions.clientConfig = R"({"minSupportAppVer":)" + minimum + "}";
        StopServer();
        StartServer();
        listening_.Subscribe<CheckUpdateEvent>(EventManager::Instance(), [this](const CheckUpdateEvent& event) {
            stages_.push_back(event.checkUpdateEventType);
        });

        AppUpdateResult verdict{};
        for (int check = 0; check < 2; ++check) {
            VersionManager::Instance().CheckAppVersion([&](AppUpdateResult earlier) { verdict = earlier; });
            RunSeconds(1);
        }
        return {stages_, verdict};
    }

private:
    std::vector<Stage> stages_;
    Restorer listening_;
};

TEST_F(AppVersionCheckTest, AsksOnceADayAndRemembersTheAnswer)
{
    const auto [stages, verdict] = CheckTwice(R"({"google": 999999, "force": {"google": true}})");
    EXPECT_THAT(stages,
                testing::ElementsAre(Stage::CHECK_UPDATE_EVENT_TYPE_START, Stage::CHECK_UPDATE_EVENT_TYPE_FINISH));
    EXPECT_EQ(verdict, AppUpdateResult::Force);
}

TEST_F(AppVersionCheckTest, LetsThePlayerInWhenTheAnswerMakesNoSense)
{
    const auto [stages, verdict] = CheckTwice(R"({"google": []})");
    EXPECT_THAT(stages,
                testing::ElementsAre(Stage::CHECK_UPDATE_EVENT_TYPE_START, Stage::CHECK_UPDATE_EVENT_TYPE_FAILURE));
    EXPECT_EQ(verdict, AppUpdateResult::Newest);
}

} // namespace
} // namespace lorimel
