/*
 * Runs the account manager through whole logins, renewals, Facebook bindings and save conflicts
 * against the fixture's server, and in one test against a scripted peer. A test calls a manager
 * singleton, then lets frames or seconds pass until an answer, an event or a changed state shows
 * up. StartDevice stands for a restart or a change of device, so what is still known after it came
 * from that device's folder or from the server. Several tests send two requests in a row: the
 * first meets the dead login, and the second shows whether a new one was obtained.
 */
#include "sdk/online/account/AccountManager.h"
#include "ads/SDK.h"
#include "ads/UserLoginDispatcher.h"
#include "ads/services/FacebookSDKPlugin.h"
#include "engine/http/Reachability.h"
#include "engine/preferences/Preferences.h"
#include "platform/SocialLogin.h"
#include "platform/SocialNetwork.h"
#include "protocol/root.pb.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountRecord.h"
#include "sdk/online/account/FacebookManager.h"
#include "sdk/online/account/PlayerPropertiesManager.h"
#include "support/EventLog.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <sqlite3.h>

namespace lorimel {
namespace {

/// Installs the login provider, with somebody to log in, while it lives.
struct WillingProvider {
    WillingProvider()
    {
        SocialLogin::SetDevelopmentToken("one person's token");
        SDK::GetInstance().loginService = &plugin;
        SDK::GetInstance().loginDispatcher = &UserLoginDispatcher::GetInstance();
    }

    ~WillingProvider()
    {
        SocialLogin::LogOut();
        // The destructor body runs before the members are destroyed, so the pointer is cleared
        // while the plugin still exists. Left in place it would dangle once the plugin is gone.
        SDK::GetInstance().loginService = nullptr;
    }

    FacebookSDKPlugin plugin;
};

class AccountManagerTest : public OnlineTest {
protected:
    static AccountManager& Account() { return AccountManager::Instance(); }
    // Looked up anew at each use, so a test that calls StartDevice in between holds no reference
    // to a record from before it.
    static StorageCommon& Common() { return *StorageManager::Instance().GetStorage<StorageCommon>(); }

    bool Bind()
    {
        return Await([](auto answer) { Account().BindFacebook(answer); });
    }
};

TEST_F(AccountManagerTest, ALoginSurvivesRestartsOfBothSides)
{
    std::optional<bool> first;
    Account().Login([&](bool succeeded) { first = succeeded; });
    // The first login is still under way here. The second attempt is refused, and the first must
    // still get its own answer below.
    EXPECT_FALSE(LogIn());
    RunUntil([&] { return first.has_value(); });
    EXPECT_TRUE(*first);
    EXPECT_NE(Common().playerId.Get(), 0u);
    EXPECT_NE(Common().installedAt.Get(), 0u);
    const std::string token = Account().Token();
    // The stored text must not contain the token in the clear. An empty token would be found at
    // position 0, so this fails on a missing token too.
    EXPECT_EQ(Preferences::GetString("token").find(token), std::string::npos);

    StopServer();
    StartServer();
    StartDevice();
    // Nobody has logged in since the restart, so the token was read back from the device's folder.
    // The exchange after it shows that the restarted server still accepts it.
    EXPECT_EQ(Account().Token(), token);
    EXPECT_EQ(Exchange(proto::CHeartBeat{}).code, ErrorCode::Success);
}

TEST_F(AccountManagerTest, AnExpiredTokenIsRenewedWhileRequestsWait)
{
    ASSERT_TRUE(LogIn());
    const std::uint64_t player = Common().playerId;
    const double lifetime = std::chrono::duration<double>{serverOptions.tokenLifetime}.count();
    const std::string oldToken = Account().Token();

    clock->Advance(lifetime);
    // The request that meets the expired token is not repeated for its caller: it gets the error,
    // and the login is dropped. The next request waits for the renewal and goes through with the
    // new token.
    EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::TokenExpireError);
    EXPECT_FALSE(Account().HasLogin());
    EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::Success);
    EXPECT_NE(Account().Token(), oldToken);

    clock->Advance(lifetime);
    StartDevice();
    // After a restart the device sees the expiry by itself, before the test has sent a request.
    EXPECT_EQ(Account().GetLoginStatus(), LoginStatus::TOKEN_EXPIRED);
    EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::Success);
    EXPECT_EQ(Common().playerId.Get(), player);
}

TEST_F(AccountManagerTest, AnExpiredTokenWithoutARefreshTokenLogsInAfresh)
{
    ASSERT_TRUE(LogIn());
    Preferences::DeleteKey("refreshToken");
    // Deleting the key changes the preferences alone. The restart makes the manager load its state
    // without it, which the two assertions below confirm before the clock moves.
    StartDevice();
    ASSERT_TRUE(Account().HasLogin());
    ASSERT_TRUE(Account().RefreshToken().empty());

    clock->Advance(std::chrono::duration<double>{serverOptions.tokenLifetime}.count());
    EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::TokenExpireError);
    EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::Success);
    EXPECT_TRUE(Account().HasLogin());
}

TEST_F(AccountManagerTest, ALoginTakenOverByAnotherDeviceLogsOutAndTimesOutThoseWhoWait)
{
    ASSERT_TRUE(LogIn());
    const std::uint64_t player = Common().playerId;
    // Another machine with this one's device id logs in as the same guest.
    std::filesystem::create_directories(folder / "copy");
    std::filesystem::copy_file(folder / "first" / "device-id", folder / "copy" / "device-id");
    StartDevice("copy");
    // No callback is given, so the test watches HasLogin instead of waiting for an answer.
    Account().Login(nullptr);
    RunUntil([] { return Account().HasLogin(); });
    EXPECT_EQ(Account().LoginResult()->player_id(), player);

    StartDevice("first");
    const EventLog<AccountLoginOtherDeviceEvent> loggedOut;
    EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::TokenExpireError);
    // Unlike after a plain expiry, no new login follows by itself, so the request that waits for
    // one ends with the timeout.
    EXPECT_EQ(Exchange(proto::CListMail{}).message, "timeout wating for login lock");
    // Two requests have failed by now, yet the player is told once.
    EXPECT_EQ(loggedOut.events.size(), 1u);
    // With the refresh token gone, a later start cannot use it to take the login back from the
    // other device.
    EXPECT_FALSE(Preferences::HasKey("refreshToken"));
}

TEST_F(AccountManagerTest, AServerThatLostItsLoginsHasTheDeviceLogInAgainAsTheSamePlayer)
{
    // Opens the server's database over a connection of its own, so it works whether or not the
    // server runs. A failed ASSERT in here returns from the lambda alone, and the test goes on.
    const auto drop = [&](const char* sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    };
    // Each loses the logins and one copy of the tie between the device and its player; each while the server is
    // stopped, and again while it runs.
    const char* const kLosses[] = {
        "DROP TABLE sessions; DROP TABLE devices",
        "DROP TABLE sessions; DROP TABLE players",
        "DELETE FROM sessions; DELETE FROM devices",
        "DELETE FROM sessions; DELETE FROM players",
    };
    ASSERT_TRUE(LogIn());
    const std::uint64_t player = Common().playerId;
    const EventLog<AccountLoginOtherDeviceEvent> loggedOut;
    // Four losses in two states make eight rounds, and the player must be the same after each of
    // them.
    for (const bool running : {false, true}) {
        for (const char* loss : kLosses) {
            if (!running)
                StopServer();
            drop(loss);
            if (!running)
                StartServer();
            EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::TokenExpireError) << loss;
            EXPECT_EQ(Exchange(proto::CListMail{}).code, ErrorCode::Success) << loss;
            EXPECT_TRUE(Account().HasLogin()) << loss;
            EXPECT_EQ(Common().playerId.Get(), player) << loss;
            EXPECT_EQ(Account().LoginResult()->player_id(), player) << loss;
        }
    }
    // A login that the server forgot must not be reported as one taken over by another device, in
    // none of the rounds.
    EXPECT_TRUE(loggedOut.events.empty());

    // A newcomer still gets an account of their own, never the one whose row was lost.
    StartDevice("second");
    ASSERT_TRUE(LogIn());
    EXPECT_GT(Common().playerId.Get(), player);
}

TEST_F(AccountManagerTest, AFailedLoginIsTriedAgainOnceThereIsANetwork)
{
    restore.Set(Reachability::IsReachable, Reachability::Assume, false);
    EXPECT_FALSE(LogIn());
    RunSeconds(40);
    Reachability::Assume(true);
    // Nobody calls Login again, so the retry is the manager's own. Five frames leave no room for
    // another long wait once the network is back.
    RunFrames(5);
    EXPECT_TRUE(Account().HasLogin());
}

TEST_F(AccountManagerTest, DamagedTokensAndEmptyRepliesAreNoLogin)
{
    // Both values are written before the restart, so the next start has to load them: a token that
    // was never stored by the game, and an expiry that is no number.
    Preferences::SetString("token", "damaged");
    Preferences::SetString("tokenExpire", "soon");
    const ScriptedPeer peer{[](ScriptedPeer::Connection& client) {
        client.ReadRequest();
        // The headers report success but no login comes with them, so a check of the error code
        // alone would take this for one.
        client.Write(ScriptedPeer::Response(200, "x-errno: 0\r\nx-errmsg: ok\r\n"));
    }};
    RestartAgainst(peer.Url());
    EXPECT_FALSE(LogIn());
    EXPECT_EQ(Account().GetLoginStatus(), LoginStatus::LOGOUT);
}

TEST_F(AccountManagerTest, TwoDevicesOfOnePlayerMeetASaveConflict)
{
    WillingProvider facebook;
    const EventLog<ProfileConflictEvent> conflicts;
    // The number is the running total of conflicts since the log was made, not a count per device,
    // so the calls pass 1 and then 2.
    const auto takeServerCopy = [&](std::size_t number) {
        RunUntil([&] { return conflicts.events.size() == number; });
        StorageManager::Instance().ResolveProfileConfict(*conflicts.events.back().ServerProfile, true);
    };
    const auto renameAndUpload = [&](const char* name) {
        Common().name = name;
        RunSeconds(35);
    };

    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(Bind());
    const std::uint64_t player = Common().playerId;
    renameAndUpload("From the first");

    StartDevice("second");
    ASSERT_TRUE(LogIn());
    EXPECT_NE(Common().playerId.Get(), player);
    bool switched = false;
    // Called directly rather than through Bind(), so that the test can resolve the conflict
    // without first waiting for the answer.
    Account().BindFacebook([&](bool succeeded) { switched = succeeded; });
    takeServerCopy(1);
    EXPECT_TRUE(switched);
    EXPECT_EQ(Common().playerId.Get(), player);
    EXPECT_EQ(Common().name.Get(), "From the first");
    renameAndUpload("From the second");

    StartDevice("first");
    // Twice: saves are told apart by their count of changes alone, and the second device made one.
    Common().name = "From the first, again";
    Common().name = "And again";
    takeServerCopy(2);
    EXPECT_EQ(Common().name.Get(), "From the second");
}

TEST_F(AccountManagerTest, UnbindingFacebookWipesTheDevice)
{
    WillingProvider facebook;
    // There is no LogIn before this: binding on a fresh device has to bring the login as well.
    ASSERT_TRUE(Bind());
    EXPECT_TRUE(Account().HasLogin());
    EXPECT_TRUE(Account().HasBindFacebook());

    EXPECT_TRUE(Await([](auto answer) { Account().LogoutWithFacebook(answer); }));
    EXPECT_FALSE(facebook.plugin.CheckLoggedIn());
    EXPECT_FALSE(Account().HasLogin());
    EXPECT_FALSE(Account().HasBindFacebook());
    EXPECT_FALSE(Preferences::HasKey("token"));
}

TEST_F(AccountManagerTest, WithoutAProviderBindingFailsPolitely)
{
    ASSERT_TRUE(LogIn());
    // No WillingProvider is installed in this test. The failed binding must leave a message and
    // must not cost the guest the login it already has.
    EXPECT_FALSE(Bind());
    EXPECT_NE(Account().LastErrorMessage(), "");
    EXPECT_TRUE(Account().HasLogin());
}

TEST_F(AccountManagerTest, ListsFacebookFriends)
{
    WillingProvider facebook;
    ASSERT_TRUE(Bind());
    const auto friendsFrom = [&](const char* json) {
        SocialNetwork::SimulateGraph("me/friends?fields=id,name,picture", json);
        // The optional tells "not answered yet" from an answer with an empty list, which the last
        // check of this test depends on.
        std::optional<std::vector<FacebookManager::FacebookFriendInfoModel>> friends;
        FacebookManager::Instance().GetFBFriendInGame([&](const auto& list) { friends = list; });
        RunUntil([&] { return friends.has_value(); });
        return *friends;
    };
    const auto friends =
        friendsFrom(R"({"data":[{"id":"7","name":"Wren","picture":{"data":{"width":50,"url":"u"}}},{"id":"8"}]})");
    // Asserted, since the lines below index the list. The second friend has nothing but an id and
    // still counts.
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].Name, "Wren");
    EXPECT_EQ(friends[0].AvatarWidth, 50);
    EXPECT_TRUE(friendsFrom("{}").empty());
}

TEST_F(AccountManagerTest, PlayerPropertiesAreRefreshedAndKeptForAStartWithoutServer)
{
    ASSERT_TRUE(LogIn());
    const auto tier = [] { return PlayerPropertiesManager::Instance().GetPlayerProperty("tier"); };
    EXPECT_EQ(tier(), std::nullopt);
    RunSeconds(1);
    Server().SetPlayerProperty(static_cast<std::int64_t>(Common().playerId.Get()), "tier", "gold");
    // The test does not ask for a refresh, so the manager's own has to bring the new value within
    // this time.
    RunSeconds(30);
    EXPECT_EQ(tier(), "gold");

    // The server stops before the device starts, so the value can only be the one kept on the
    // device. The second that follows must not clear it when nothing can be fetched.
    StopServer();
    StartDevice();
    EXPECT_EQ(tier(), "gold");
    RunSeconds(1);
    EXPECT_EQ(tier(), "gold");
}

TEST_F(AccountManagerTest, ANewSetOfABTestsIsOneChangeOfTheSave)
{
    struct Case {
        std::map<std::string, std::string> sent;
        // How far the save's local version moves. Three new tests add 1 and not 3, since the set
        // is stored as one change.
        std::uint64_t versionsAdded;
        std::map<std::string, std::string> kept;
    };
    // The order matters, as each case starts from what the one before it left. "blue" is ignored
    // while the test names stay the same, and accepted once the set shrinks to "colour" alone. An
    // empty reply then clears the set, which is again one change.
    const Case kCases[] = {
        {{{"colour", "red"}, {"shop", "b"}, {"wheel", "2"}}, 1, {{"colour", "red"}, {"shop", "b"}, {"wheel", "2"}}},
        // The same tests keep the groups first given.
        {{{"colour", "blue"}, {"shop", "b"}, {"wheel", "2"}}, 0, {{"colour", "red"}, {"shop", "b"}, {"wheel", "2"}}},
        {{{"colour", "blue"}}, 1, {{"colour", "blue"}}},
        {{}, 1, {}},
    };
    // A device that already knows its advertising id, as after an earlier game in the same process, fills it in at
    // its first login; the cases count the tests alone.
    AccountRecord::UpdateStorageAfterLogin({});
    for (const Case& test : kCases) {
        proto::SLogin reply;
        reply.mutable_abtests()->insert(test.sent.begin(), test.sent.end());
        const std::uint64_t before = StorageManager::Instance().LocalVersion();
        AccountRecord::UpdateStorageAfterLogin(reply);
        EXPECT_EQ(StorageManager::Instance().LocalVersion() - before, test.versionsAdded) << test.sent.size();
        // Copied into an ordered map, so that the comparison is by content whatever order the
        // record keeps.
        const std::map<std::string, std::string> kept{Common().abtests.begin(), Common().abtests.end()};
        EXPECT_EQ(kept, test.kept);
    }
}

} // namespace
} // namespace lorimel
