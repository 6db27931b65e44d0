/*
 * Drives the login, attribution and deep link services with simulated answers, and checks what
 * they report, log and store. The launch link is set before the boot, so that it is there when the
 * services start. Many results arrive some frames later, so the tests run frames before they look.
 * What went to the measurement services is read back from the last line of a log file, and a
 * second fixture also collects the game's own log from before the boot.
 */
#include "ads/Constants.h"
#include "ads/IUserLogin.h"
#include "ads/SDK.h"
#include "ads/UserLoginDispatcher.h"
#include "ads/services/DeepLinkPlugin.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/SetAside.h"
#include "engine/host/Application.h"
#include "engine/preferences/Preferences.h"
#include "platform/SocialLogin.h"
#include "platform/SocialNetwork.h"
#include "platform/measurement/AttributionService.h"
#include "platform/measurement/MeasurementLog.h"
#include "support/GameTest.h"
#include "support/Restorer.h"

#include <gmock/gmock.h>

#include <fstream>

namespace lorimel {
namespace {

using namespace Constants;

class Services : public GameTest {
protected:
    void BeforeBoot() override
    {
        restore.Set(Application::LaunchLink, Application::SetLaunchLink, "lorimel://open?route=none&title=Hello");
    }

    static std::string LastMeasurement()
    {
        // A file that cannot be opened yields no lines, so the result is then an empty string.
        std::ifstream file{MeasurementLog::File()};
        std::string last;
        for (std::string line; std::getline(file, line);)
            last = line;
        return last;
    }

    Restorer restore;
};

TEST_F(Services, TheSocialLoginNeedsADevelopmentToken)
{
    IUserLogin& login = *SDK::GetInstance().loginService;
    UserLoginDispatcher& dispatcher = *SDK::GetInstance().loginDispatcher;
    std::vector<int> outcomes;
    // Both events note into the same list, so it also shows the order in which logins and
    // refreshes are answered.
    const auto note = [&](const std::string&, const auto&, const SDKError& error) { outcomes.push_back(error.err); };
    const Subscription logins = dispatcher.onLoginOver.Subscribe(note);
    const Subscription refreshes = dispatcher.onRefreshUserInfoOver.Subscribe(note);
    SocialNetwork::SimulateGraph("/me?fields=name,id,email,picture", R"({"name": "Wren"})");

    for (const char* token : {"", "wren"}) {
        SocialLogin::SetDevelopmentToken(token);
        login.Login({kUserPermissionBasicInfo});
        login.RefreshUserInfo();
        RunFrames(2);
    }
    // Two outcomes for each token, the login's before the refresh's: the first token brings both
    // errors, the second both successes.
    EXPECT_THAT(outcomes, testing::ElementsAre(kErrorChannelError, kErrorNotLogin, kErrorSuccess, kErrorSuccess));
    EXPECT_EQ(login.GetUserInfo()->userName, "Wren");

    outcomes.clear();
    // No frames are run from here on, so only an answer given within the call itself is counted.
    login.Login({kUserPermissionBasicInfo});
    EXPECT_EQ(outcomes.size(), 1u) << "what is granted already needs no dialog";
    login.Login({kUserPermissionFriendList});
    // The friend list was not granted before, so this login has not been answered yet and the
    // count stays at 1.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(Services, ACancelledProfileRequestIsReportedAsCancelled)
{
    SDKError error;
    const auto note = [&](const std::string&, const auto&, const SDKError& outcome) { error = outcome; };
    const Subscription refreshes = SDK::GetInstance().loginDispatcher->onRefreshUserInfoOver.Subscribe(note);
    // The same request that the login test answers with a profile is cancelled here; it must come
    // back as its own error code and not as a general failure.
    SocialNetwork::SimulateGraphCancelled("/me?fields=name,id,email,picture");
    SDK::GetInstance().loginService->RefreshUserInfo();
    RunFrames(2);
    EXPECT_EQ(error.err, kErrorUserCanceled);
    EXPECT_EQ(error.errmsg, "canceled");
}

TEST_F(Services, AttributionEarnsOnlyFromRealPurchases)
{
    RunFrames(3);
    IDataStatProvider& attribution = *SDK::GetInstance().DataProvider();
    const auto track = [&](const char* event, const char* info) {
        // A marker line. If the event sends nothing, this is still the last line, and the result
        // is "test: nothing".
        MeasurementLog::Write("test", "nothing");
        attribution.TrackEvent(event, 0, info);
        return LastMeasurement();
    };
    // The price may come as text or as a number. With isTest false the purchase is logged as an
    // earning with amount, currency and transaction.
    EXPECT_THAT(track("purchase", R"({"price": "4.99", "currency": "USD", "transactionId": "t1", "isTest": false})"),
                testing::EndsWith("earning 4.99 USD in t1"));
    // The flag may also be the text "True"; the event is then still sent, with its details but not
    // as an earning.
    EXPECT_THAT(track("purchase", R"({"price": 4.99, "currency": "USD", "transactionId": "t1", "isTest": "True"})"),
                testing::EndsWith("isTest=True"));
    // Neither a purchase without "price" and "currency" nor an event that is not configured leaves
    // a line.
    EXPECT_EQ(track("purchase", R"({"priceUS": 4.99})"), "test: nothing");
    EXPECT_EQ(track("not configured", "{}"), "test: nothing");

    AttributionService::SimulateAttribution({.trackerName = "Invite", .clickLabel = "7F"});
    // A later attribution from another tracker must not replace the invite code, which stays "7F".
    AttributionService::SimulateAttribution({.trackerName = "Poster", .clickLabel = "other"});
    RunFrames(2);
    EXPECT_EQ(attribution.GetInviteCode(), "7F");
}

// The log holds only what the services were sent in this run, a line each: a log that another wrote on since is set
// aside whole, and the log begun anew.
TEST_F(Services, TheMeasurementLogSetsAsideWhatAnotherWroteOnIt)
{
    RunFrames(3);
    MeasurementLog::Write("test", "first");
    const std::filesystem::path log = MeasurementLog::File();
    const std::string changed = ReadFile(log).value_or("") + "another's line\n";
    ASSERT_TRUE(WriteFile(log, changed));

    // The line break becomes a space, which keeps the log at one line for each entry.
    MeasurementLog::Write("test", "second\nover two lines");
    EXPECT_EQ(ReadFile(SetAsideName(log, 1)), changed);
    EXPECT_EQ(ReadFile(log), "test: second over two lines\n");
    // The log now ends with its own last entry, so this one is simply added, and no second file is
    // set aside.
    MeasurementLog::Write("test", "third");
    EXPECT_EQ(LastMeasurement(), "test: third");
    EXPECT_FALSE(std::filesystem::exists(SetAsideName(log, 2)));
}

TEST_F(Services, TheLaunchLinkIsRemembered)
{
    RunFrames(2);
    // Only the part after the question mark is stored, without scheme and host.
    EXPECT_EQ(Preferences::GetString(DeepLinkPlugin::kStoredQueryKey), "route=none&title=Hello");
}

/// A development build, whose log a developer reads.
class ServiceLog : public Services {
protected:
    void BeforeBoot() override
    {
        Services::BeforeBoot();
        // Like the handler below, this has to be in place before the boot, or the lines logged
        // during it would be missed.
        restore.Set(Application::IsDevelopment, Application::SetDevelopment, true);
        const Log::Handler before =
            Log::SetHandler([lines = lines_](LogLevel, std::string_view line) { lines->emplace_back(line); });
        restore.Then([before] { Log::SetHandler(before); });
    }

    // Shared with the handler, which may outlast the fixture by a moment.
    std::shared_ptr<std::vector<std::string>> lines_ = std::make_shared<std::vector<std::string>>();
};

TEST_F(ServiceLog, TheLaunchLinkIsLoggedAsTextAsPairsAndAsAnAddress)
{
    RunFrames(2);
    const auto logged = [&](std::string_view text) {
        // Compares the end of the line only, so anything the log puts in front of the message does
        // not matter.
        return std::ranges::any_of(*lines_, [&](const std::string& line) { return line.ends_with(text); });
    };
    EXPECT_TRUE(logged("DeepLink New RawQueryString: route=none&title=Hello"));
    EXPECT_TRUE(logged("DeepLink New QueryString: route=none, title=Hello"));
    EXPECT_TRUE(logged("DeepLink New Uri: lorimel://open?route=none&title=Hello"));
}

} // namespace
} // namespace lorimel
