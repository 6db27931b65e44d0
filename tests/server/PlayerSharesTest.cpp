#include "protocol/Sha1.h"
#include "protocol/root.pb.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/online/account/AccountManager.h"
#include "support/OnlineTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

namespace lorimel {
namespace {

/// What each player may keep of every table that its own requests fill, small enough for a test to reach.
constexpr std::size_t kShare = 3;
/// The refresh tokens of logins that others took over, which the server keeps at least this many of, and cuts back
/// to as twice as many gather.
constexpr std::size_t kEndedLoginsKept = 64;

/// One player after another fills a table as fast as a client may, each on a device of its own: the server holds
/// each of them to its share, answers what it refuses with an error, and the others still log in and save.
class PlayerSharesTest : public OnlineTest {
protected:
    PlayerSharesTest()
    {
        StopServer();
        server::ServerLimits& limits = serverOptions.limits;
        limits.devicesPerPlayer = kShare;
        limits.unboundFacebookAccountsPerPlayer = kShare;
        limits.sessionsPerPlayer = kShare;
        limits.supportMessagesPerPlayer = kShare;
        limits.openPaymentsPerPlayer = kShare;
        limits.closedUnpaidPaymentsPerPlayer = kShare;
        limits.paymentsPerDay = kShare;
        StartServer();
    }

    /// Runs statements on the database, while the server is stopped.
    void Run(const std::string& sql) const
    {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    }

    /// The most rows of `table` that any one player holds.
    std::size_t MostRowsOfOnePlayer(const std::string& table) const
    {
        sqlite3* handle = nullptr;
        EXPECT_EQ(
            sqlite3_open_v2((serverOptions.dataFolder / "server.db").c_str(), &handle, SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
        const std::string sql = fmt::format("SELECT coalesce(max(rows), 0) FROM (SELECT count(*) AS rows FROM {} "
                                            "GROUP BY player)",
                                            table);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        EXPECT_EQ(sqlite3_step(statement), SQLITE_ROW) << sqlite3_errmsg(handle);
        const auto rows = static_cast<std::size_t>(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        return rows;
    }

    proto::CLogin Proving(const std::string& device)
    {
        proto::CLogin request;
        request.set_device_id(device);
        request.set_checksum(Sha1::HashEx(device + serverOptions.secret));
        return request;
    }

    ErrorCode Renew(const std::string& device)
    {
        proto::CLogin request = Proving(device);
        request.set_refresh_token(AccountManager::Instance().LoginResult()->refresh_token());
        return Exchange(request).code;
    }

    /// Binds a Facebook account and unbinds it again.
    ErrorCode BindAndUnbind(const std::string& account)
    {
        proto::CBindFacebook bind;
        bind.set_facebook_token(account);
        if (const ErrorCode code = Exchange(bind).code; code != ErrorCode::Success)
            return code;
        return Exchange(proto::CUnbindFacebook{}).code;
    }

    ErrorCode FacebookLogin(const std::string& device)
    {
        proto::CLogin request;
        request.set_device_id(device);
        request.set_facebook_token("an account of many devices");
        return Exchange(request).code;
    }

    Outcome<proto::SPreparePayment> Prepare(const std::string& product)
    {
        proto::CPreparePayment request;
        request.set_product_id(product);
        return Exchange(request);
    }

    /// Prepares, pays for and closes a purchase.
    ErrorCode Buy(const std::string& product, const std::string& transaction)
    {
        const auto prepared = Prepare(product);
        if (prepared.code != ErrorCode::Success)
            return prepared.code;
        const std::string& payment = prepared.reply.value().payment().payment_id();
        proto::CVerifyPayment verify;
        verify.set_payment_id(payment);
        verify.set_transaction_id(transaction);
        verify.set_receipt(R"({"Store":"Test","TransactionID":")" + transaction + R"(","Payload":"{\"productId\":\")" +
                           product + R"(\"}"})");
        if (const ErrorCode code = Exchange(verify).code; code != ErrorCode::Success)
            return code;
        proto::CFulfillPayment fulfil;
        fulfil.set_payment_id(payment);
        return Exchange(fulfil).code;
    }

    ErrorCode Support(const std::string& text)
    {
        proto::CSendUserComplainMessage request;
        request.mutable_message()->set_message(text);
        return Exchange(request).code;
    }

    ErrorCode Invite(const std::string& code)
    {
        proto::CInviteFinished request;
        request.set_invite_code(code);
        return Exchange(request).code;
    }

    /// Makes the caller's save, or replaces it with the next version.
    ErrorCode Save(const std::string& json)
    {
        proto::CGetProfile get;
        get.set_old_version(~0ull);
        const auto found = Exchange(get);
        if (found.code == ErrorCode::ProfileNotExistsError) {
            proto::CCreateProfile create;
            create.mutable_profile()->set_json(json);
            create.mutable_profile()->set_version(1);
            return Exchange(create).code;
        }
        const std::uint64_t stored = found.reply.value().profile().version();
        proto::CUpdateProfile update;
        update.mutable_profile()->set_json(json);
        update.mutable_profile()->set_version(stored + 1);
        update.set_old_version(stored);
        return Exchange(update).code;
    }

    std::string StoredSave()
    {
        proto::CGetProfile request;
        request.set_old_version(~0ull);
        return Exchange(request).reply.value().profile().json();
    }
};

TEST_F(PlayerSharesTest, EachPlayerIsHeldToItsShareOfEveryTableWhileTheOthersLogInAndSave)
{
    const struct {
        const char* what;
        std::vector<std::string> tables;
        /// What each table keeps of one player.
        std::size_t share;
        /// Requests made, far past the share.
        std::size_t steps;
        std::function<ErrorCode(std::size_t step)> send;
        /// The answer once the share is reached: success where the oldest rows are forgotten to make room.
        ErrorCode past;
    } kCases[] = {
        {"renewals that each prove another device",
         {"devices", "player_devices"},
         kShare,
         3 * kShare,
         [&](std::size_t step) { return Renew(fmt::format("device {}", step)); },
         ErrorCode::Success},
        {"ever new Facebook accounts, bound and unbound",
         {"unbound_facebook_accounts", "facebook_accounts"},
         kShare,
         3 * kShare,
         [&](std::size_t step) { return BindAndUnbind(fmt::format("account {}", step)); },
         ErrorCode::Success},
        {"logins of one account on ever new devices",
         {"sessions"},
         kShare,
         3 * kShare,
         [&](std::size_t step) { return FacebookLogin(fmt::format("tablet {}", step)); },
         ErrorCode::Success},
        {"the logins that those took over",
         {"ended_logins"},
         2 * kEndedLoginsKept,
         2 * kEndedLoginsKept + 2 * kShare,
         [&](std::size_t step) { return FacebookLogin(fmt::format("phone {}", step)); },
         ErrorCode::Success},
        {"purchases left open",
         {"payments"},
         kShare,
         2 * kShare,
         [&](std::size_t step) { return Prepare(SoldProduct(step)).code; },
         ErrorCode::ParameterError},
        {"purchases paid for and delivered, all in one day",
         {"payments"},
         kShare,
         2 * kShare,
         [&](std::size_t step) { return Buy(SoldProduct(step), fmt::format("T{}", step)); },
         ErrorCode::ParameterError},
        {"support messages",
         {"support"},
         kShare,
         3 * kShare,
         [&](std::size_t step) { return Support(fmt::format("help {}", step)); },
         ErrorCode::Success},
        {"invitations",
         {"invites"},
         1,
         3,
         [&](std::size_t step) { return Invite(fmt::format("friend {}", step)); },
         ErrorCode::Success},
        {"saves",
         {"profiles"},
         1,
         3,
         [&](std::size_t step) { return Save(fmt::format("\"save {}\"", step)); },
         ErrorCode::Success},
    };
    std::vector<std::pair<std::string, std::uint64_t>> fillers;
    for (const auto& [what, tables, share, steps, send, past] : kCases) {
        SCOPED_TRACE(what);
        StartDevice(what);
        ASSERT_TRUE(LogIn());
        // As it logs in the game looks at its copy on the server; left to finish, so that no save of its crosses ours.
        RunSeconds(1);
        fillers.emplace_back(what, AccountManager::Instance().LoginResult()->player_id());
        for (std::size_t step = 0; step < steps; ++step)
            ASSERT_EQ(send(step), step < share ? ErrorCode::Success : past) << "request " << step;
        for (const std::string& table : tables)
            EXPECT_LE(MostRowsOfOnePlayer(table), share) << table;
    }

    // A newcomer, and then each player who filled a table, logs in as the same player and backs up.
    StartDevice("newcomer");
    ASSERT_TRUE(LogIn());
    RunSeconds(1);
    EXPECT_EQ(Save("\"a newcomer's progress\""), ErrorCode::Success);
    for (const auto& [what, player] : fillers) {
        SCOPED_TRACE(what);
        StartDevice(what);
        ASSERT_TRUE(LogIn());
        RunSeconds(1);
        EXPECT_EQ(Save("\"more progress\""), ErrorCode::Success);
        EXPECT_EQ(StoredSave(), "\"more progress\"");
        // Its device still leads to it, however many it tied after it.
        const auto byDevice = Exchange(Proving(DeviceHelper::GetDeviceId()));
        ASSERT_TRUE(byDevice.reply) << byDevice.message;
        EXPECT_EQ(byDevice.reply->player_id(), player);
    }
}

TEST_F(PlayerSharesTest, TiesThatADatabaseKeptBeforeTheSharesAreCutBackToThemAsItOpens)
{
    ASSERT_TRUE(LogIn());
    const std::uint64_t player = AccountManager::Instance().LoginResult()->player_id();
    StopServer();
    // As a server that bounded none of them left them, one player's thousands of ties.
    Run(fmt::format("DELETE FROM counters WHERE name != 'players'; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                    "i + 1 FROM n WHERE i < 1000) INSERT INTO devices SELECT 'old ' || i, {} FROM n; INSERT INTO "
                    "player_devices SELECT id, player FROM devices WHERE id LIKE 'old %'; INSERT INTO "
                    "unbound_facebook_accounts SELECT 'facebook ' || id, player FROM devices WHERE id LIKE 'old %'",
                    player));
    StartServer();
    for (const char* table : {"devices", "player_devices", "unbound_facebook_accounts"})
        EXPECT_LE(MostRowsOfOnePlayer(table), kShare) << table;
    ASSERT_TRUE(LogIn());
    RunSeconds(1);
    EXPECT_EQ(Save("\"progress\""), ErrorCode::Success);
    EXPECT_EQ(Exchange(Proving(DeviceHelper::GetDeviceId())).reply.value().player_id(), player);
}

TEST_F(PlayerSharesTest, PurchasesAreBoundedByTheDayAndOnlyWhatTheShopSellsCanBeBought)
{
    ASSERT_TRUE(LogIn());
    for (std::size_t purchase = 0; purchase < kShare; ++purchase)
        EXPECT_EQ(Buy(SoldProduct(purchase), fmt::format("T{}", purchase)), ErrorCode::Success);
    EXPECT_EQ(Prepare(SoldProduct()).code, ErrorCode::ParameterError);

    // A day later there is room again.
    clock->Advance(std::chrono::duration<double>{std::chrono::days{1}}.count());
    EXPECT_EQ(Buy(SoldProduct(), "T again"), ErrorCode::Success);

    EXPECT_EQ(Prepare("com.example.free.gems").code, ErrorCode::HomeShopNoProductError);
    EXPECT_EQ(Prepare(SoldProduct() + " ").code, ErrorCode::HomeShopNoProductError);
    EXPECT_EQ(Prepare(SoldProduct()).code, ErrorCode::Success);
}

} // namespace
} // namespace lorimel
