/*
 * Runs a real local server inside the test process and checks what it answers over HTTP and what
 * its SQLite database holds afterwards. Tests mostly talk to it as a logged-in player, through
 * small helpers that build a protocol message, pass it to Exchange and hand back the code or the
 * reply; Fetch sends raw requests where status and headers matter. Many tests open the database
 * file on a second connection to damage it, either under the running server or between StopServer
 * and StartServer, and then look at how the next requests are answered. Changes to serverOptions
 * are made between a stop and a start, so that the new server is built with them.
 */
#include "engine/http/Http.h"
#include "protocol/Body.h"
#include "protocol/Sha1.h"
#include "protocol/Wire.h"
#include "protocol/root.pb.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/online/account/AccountManager.h"
#include "server/Database.h"
#include "support/OnlineTest.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <set>
#include <thread>

namespace lorimel {
namespace {

using namespace std::chrono_literals;

/// A client on loopback that sends its request a byte at a time, or says nothing when it has none, until it is told
/// to stop, the server hangs up on it, or its own patience runs out.
class SlowClient {
public:
    // Bounds every wait on a slow client, so a test fails instead of hanging. It has to stay
    // shorter than kSlowRequest takes to send: the 300 dots in its header alone need 30 s at a
    // byte per 100 ms, and 60 s at one per 200 ms.
    static constexpr auto kPatience = 20s;

    // Connects on the caller's thread, so the connection exists once the constructor returns, and
    // only then starts the thread that sends.
    SlowClient(int port, std::string request, std::chrono::milliseconds interval)
        : socket_{::socket(AF_INET, SOCK_STREAM, 0)}
    {
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server), 0);
        // The request is moved into the thread's own closure, because the constructor's parameter
        // is gone while the thread still reads it. The closure also holds `this`, so the object
        // has to stay where it is; a vector of clients therefore holds pointers.
        thread_ = std::thread{[this, request = std::move(request), interval] { Trickle(request, interval); }};
    }

    // Joins before closing: the thread uses the descriptor until it returns, and a number closed
    // too early could be given to another connection. The join takes up to about one interval,
    // since the flag is looked at between polls.
    ~SlowClient()
    {
        stop_ = true;
        thread_.join();
        ::close(socket_);
    }

    // Raises the flag without waiting for the thread. With many clients, tell all of them first
    // and destroy them afterwards, so that their last waits overlap instead of adding up.
    void Stop() { stop_ = true; }
    bool HungUpOn() const { return hungUpOn_; }
    bool GaveUp() const { return gaveUp_; }
    // True once the thread has ended by itself, for either reason. A client ended by Stop is not
    // Done, so a loop waiting on this must not rely on Stop.
    bool Done() const { return HungUpOn() || GaveUp(); }

private:
    // Each pass sends at most one byte and then waits up to `interval` for something to come back.
    // The two ways of ending by itself set different flags, so a test can tell a server that hung
    // up from one that let the client wait.
    void Trickle(const std::string& request, std::chrono::milliseconds interval)
    {
        // A steady clock, so that a change of the system's time neither shortens nor stretches the
        // patience.
        const auto end = std::chrono::steady_clock::now() + kPatience;
        // `sent` counts passes, not bytes: it runs on past the end of the request, and from there
        // the loop merely watches the connection. An empty request is in that state from its first
        // pass.
        for (std::size_t sent = 0; !stop_; ++sent) {
            if (std::chrono::steady_clock::now() >= end) {
                gaveUp_ = true;
                return;
            }
            // MSG_NOSIGNAL makes a write to a connection that the server closed fail with an error
            // instead of raising SIGPIPE, which would end the whole test program. The result may
            // be ignored because the read below notices the closed connection.
            if (sent < request.size())
                ::send(socket_, request.data() + sent, 1, MSG_NOSIGNAL);
            pollfd watched{.fd = socket_, .events = POLLIN, .revents = 0};
            char byte = 0;
            // The poll is both the pause between bytes and the watch for a hang-up. A timeout
            // gives 0 and the loop goes on; when the socket is readable, recv returns 0 for an
            // orderly close and -1 for a reset, and both count as hung up on. A byte of an answer
            // is swallowed, and the next pass follows at once.
            if (::poll(&watched, 1, static_cast<int>(interval.count())) > 0 &&
                ::recv(socket_, &byte, 1, MSG_DONTWAIT) <= 0) {
                hungUpOn_ = true;
                return;
            }
        }
    }

    int socket_;
    // Atomic, like the two flags after it, because the test's thread and the client's thread read
    // and write them without a lock.
    std::atomic<bool> stop_ = false;
    std::atomic<bool> hungUpOn_ = false;
    std::atomic<bool> gaveUp_ = false;
    std::thread thread_;
};

/// Its headers alone take longer to trickle in than a slow client's patience lasts.
const std::string kSlowRequest =
    "POST /api/account/login HTTP/1.1\r\nHost: 127.0.0.1\r\nx-method: POST\r\nx-note: " + std::string(300, '.') +
    "\r\nContent-Length: 4096\r\n\r\n";

// Adds to OnlineTest a login before each test body and one helper per kind of request. The helpers
// act for whichever player is logged in at the moment, so the same call made before and after
// BecomeAnotherPlayer concerns different accounts.
class LocalServerTest : public OnlineTest {
protected:
    // EXPECT and not ASSERT, because a fatal assertion returns from its function with an
    // expression that a constructor does not allow.
    LocalServerTest() { EXPECT_TRUE(LogIn()); }

    // Moves the client to the device named "second" and logs in there. Tests come back to the
    // player they began with through StartDevice("first").
    void BecomeAnotherPlayer()
    {
        StartDevice("second");
        EXPECT_TRUE(LogIn());
    }

    // Sends a request as it stands, without the sealing and decoding that a protocol message goes
    // through, so a test can get its headers and body wrong on purpose. The response is read only
    // after Http::Settle; the handle is kept until then.
    static HttpResponse Fetch(HttpRequest request)
    {
        const auto call = Http::Send(std::move(request));
        Http::Settle();
        return call->Response();
    }

    // Read anew from the current login at each call. A test that needs the first player's id after
    // changing players has to save it beforehand.
    static std::uint64_t PlayerId() { return AccountManager::Instance().LoginResult()->player_id(); }

    /// A wrong version makes the server show its copy.
    proto::Profile StoredProfile()
    {
        proto::CGetProfile request;
        // The largest 64-bit value, so that it differs from the version of any save these tests
        // store.
        request.set_old_version(~0ull);
        return Exchange(request).reply.value().profile();
    }

    // `version` is the number the upload is to be stored under, `oldVersion` the one the player
    // believes is stored now; the server compares the latter with its own. `chosen` says that the
    // player picked this copy, which lets it replace one of more progress. Just the code comes
    // back; what was kept is read with StoredProfile.
    ErrorCode Update(const std::string& json, std::uint64_t version, std::uint64_t oldVersion, bool chosen = false)
    {
        proto::CUpdateProfile request;
        request.mutable_profile()->set_json(json);
        request.mutable_profile()->set_version(version);
        request.set_old_version(oldVersion);
        request.set_chosen(chosen);
        return Exchange(request).code;
    }

    // Opens a payment for the product and returns its id, which Verify and Fulfil then take. The
    // order is prepare, verify, fulfil.
    std::string Prepare(const std::string& product)
    {
        proto::CPreparePayment request;
        request.set_product_id(product);
        return Exchange(request).reply.value().payment().payment_id();
    }

    // Builds a receipt whose Payload is itself JSON inside a JSON string, hence the backslashes
    // kept by the raw literals. Transaction T1 and product gem give
    // {"Store":"Test","TransactionID":"T1","Payload":"{\"productId\":\"gem\"}"}. Neither value is
    // escaped, so a quote in the transaction yields a receipt that cannot be parsed, which one
    // test uses.
    Outcome<proto::SVerifyPayment> Verify(const std::string& payment, const std::string& transaction,
                                          const std::string& product)
    {
        proto::CVerifyPayment request;
        request.set_payment_id(payment);
        request.set_transaction_id(transaction);
        request.set_receipt(R"({"Store":"Test","TransactionID":")" + transaction + R"(","Payload":"{\"productId\":\")" +
                            product + R"(\"}"})");
        return Exchange(request);
    }

    ErrorCode Fulfil(const std::string& payment)
    {
        proto::CFulfillPayment request;
        request.set_payment_id(payment);
        return Exchange(request).code;
    }

    // Counts payments from the moment they are prepared, verified or not, until they are
    // fulfilled, and for the logged-in player alone.
    int Unfulfilled() { return Exchange(proto::CListUnfulfilledPayments{}).reply.value().payments_size(); }
};

TEST_F(LocalServerTest, RefusesBadRequestsAndChangesNothing)
{
    const proto::Profile before = StoredProfile();
    // One message is sealed three times as it grows, so the order matters: the first body has to
    // be made before mutable_profile is first called, since that call alone makes the field
    // present.
    proto::CUpdateProfile update;
    update.set_old_version(before.version());
    const std::string withoutProfile = proto::Body::Seal(update, serverOptions.secret, false).bytes;
    // 5 << 20 is 5,242,880 bytes of text, for the case that has to be refused for its size.
    update.mutable_profile()->set_json(std::string(5 << 20, 'x'));
    const std::string oversized = proto::Body::Seal(update, serverOptions.secret, false).bytes;
    update.mutable_profile()->set_json("{}");
    const std::string good = proto::Body::Seal(update, serverOptions.secret, false).bytes;
    const std::string token = AccountManager::Instance().Token();

    // Each case spoils one thing and leaves the rest valid, so the expected number belongs to that
    // one fault: 4 where path and method lead nowhere, 16 where the token is missing or wrong, 2
    // where the body cannot be used.
    const struct {
        const char* what;
        const char* path;
        HttpHeaders headers;
        std::string body;
        const char* errorNumber;
    } kCases[] = {
        {"no such path", "/api/nothing", {{"x-method", "PUT"}, {"x-token", token}}, good, "4"},
        {"unserved route", "/api/gift", {{"x-method", "GET"}, {"x-token", token}}, "", "4"},
        {"no method", "/api/profile", {{"x-token", token}}, good, "4"},
        {"no token", "/api/profile", {{"x-method", "PUT"}}, good, "16"},
        {"wrong token", "/api/profile", {{"x-method", "PUT"}, {"x-token", "guess"}}, good, "16"},
        {"cut short", "/api/profile", {{"x-method", "PUT"}, {"x-token", token}}, good.substr(0, 4), "2"},
        {"not gzip", "/api/profile", {{"x-method", "PUT"}, {"x-token", token}, {"x-gzip", "1"}}, good, "2"},
        {"oversized", "/api/profile", {{"x-method", "PUT"}, {"x-token", token}}, oversized, "2"},
        {"no profile", "/api/profile", {{"x-method", "PUT"}, {"x-token", token}}, withoutProfile, "2"},
    };
    for (const auto& [what, path, headers, body, errorNumber] : kCases) {
        SCOPED_TRACE(what);
        // Every case goes out as an HTTP POST; the method that the route is chosen by travels in
        // x-method.
        const HttpResponse response = Fetch({Server().Url() + path, HttpMethod::Post, headers, body});
        // A refusal is still an HTTP 200. Whether the request worked is told by the x-errno
        // header, so checking the status alone would miss every one of these.
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.Header("x-errno"), errorNumber);
        EXPECT_TRUE(response.Header("x-errmsg"));
    }
    // The bodies name the version that is really stored, so one let through by mistake would not
    // be stopped by a version conflict and would show here.
    EXPECT_EQ(StoredProfile().json(), before.json());
}

// The proof is the SHA-1, in hex, of the device id followed by the server's secret. The same
// message is changed step by step, so each login carries whatever the earlier steps left set.
TEST_F(LocalServerTest, ALoginNeedsItsProof)
{
    proto::CLogin request;
    request.set_device_id("tablet");
    request.set_checksum(Sha1::HashEx("tablet" + std::string{"another secret"}));
    EXPECT_EQ(Exchange(request).code, ErrorCode::ChecksumError);
    request.set_checksum(Sha1::HashEx("tablet" + serverOptions.secret));
    const std::uint64_t player = Exchange(request).reply.value().player_id();
    EXPECT_NE(player, PlayerId());
    // The same proof a second time leads to the same player instead of creating another.
    EXPECT_EQ(Exchange(request).reply.value().player_id(), player);

    request.clear_checksum();
    request.set_facebook_token("a stranger");
    // The device id is still "tablet", yet the Facebook token decides whose account it is, and no
    // checksum is needed for it.
    EXPECT_NE(Exchange(request).reply.value().player_id(), player);
    // A login that the server does not know is to be made again, with the device's proof.
    request.set_refresh_token("guess");
    // An unknown refresh token is refused even though the message still holds the Facebook token
    // that was accepted a moment ago.
    EXPECT_EQ(Exchange(request).code, ErrorCode::TokenExpireError);
}

/// Players of each kind: a guest, a guest whose device drew a new id that its login then proved, and one who logs in
/// with Facebook. Each time the server loses the logins and, besides, one table or its rows, every one of them is
/// renewed or asked to log in again, and then is the same player; never told of another device.
TEST_F(LocalServerTest, EveryPlayerIsFoundAgainAfterTheServerLosesItsLoginsAndAnyOneTable)
{
    // The order matters: players get their kind from index % 3, so 0 is a guest, 1 a guest with a
    // new device id and 2 a Facebook player, eight of each among 24.
    enum class Kind { Guest, NewDeviceId, Facebook };
    struct Player {
        Kind kind;
        std::string device;
        std::uint64_t id = 0;
        std::string refreshToken;
    };
    const auto prove = [&](proto::CLogin& request, const std::string& device) {
        request.set_device_id(device);
        request.set_checksum(Sha1::HashEx(device + serverOptions.secret));
    };
    // A full login, without a refresh token. A Facebook player's token is derived from the
    // device's name, so it is the same at each login and leads to the same account.
    const auto logIn = [&](const Player& player) {
        proto::CLogin request;
        prove(request, player.device);
        if (player.kind == Kind::Facebook) {
            request.clear_checksum();
            request.set_facebook_token("token of " + player.device);
        }
        return Exchange(request);
    };
    // Sends the device's proof along with the refresh token, for Facebook players too. That proof
    // is what lets the server tie a newly drawn device id to the player who holds the login.
    const auto renew = [&](const Player& player) {
        proto::CLogin request;
        prove(request, player.device);
        request.set_refresh_token(player.refreshToken);
        return Exchange(request);
    };

    constexpr int kPlayers = 24;
    std::vector<Player> players;
    for (int index = 0; index < kPlayers; ++index) {
        // The reference is good for this pass only, as the next emplace_back may move the vector's
        // elements.
        Player& player = players.emplace_back(Player{static_cast<Kind>(index % 3), fmt::format("device {}", index)});
        const proto::SLogin login = logIn(player).reply.value();
        player.id = login.player_id();
        player.refreshToken = login.refresh_token();
        // The id changes before the renewal, so the server sees the old login's refresh token
        // together with the new id and its proof. From here on the player knows just the new id.
        if (player.kind == Kind::NewDeviceId) {
            player.device += " drawn anew";
            ASSERT_EQ(renew(player).reply.value().player_id(), player.id);
        }
    }

    // Changes the file on a connection of its own, behind the server's back. A failed ASSERT here
    // leaves the lambda, not the test, which then goes on with an undamaged database.
    const auto run = [&](const std::string& sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    };
    // The table names are read from the database itself, so a table added to the server later is
    // covered without touching this test. The sessions table is left out because every loss below
    // removes it or its rows already, and dropping it twice would be an error.
    std::vector<std::string> tables;
    {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, "SELECT name FROM sqlite_master WHERE type = 'table' AND name != 'sessions'", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        sqlite3_close(handle);
    }
    // Guards against an empty list: had the query failed, the loops below would pass while testing
    // next to nothing.
    ASSERT_GT(tables.size(), 10u);

    // Each loss while the server runs, and again while it is stopped.
    // SQLite drops no column that an index names, so whatever takes the devices' column takes its index first.
    std::vector<std::string> losses = {
        "DROP TABLE sessions",
        "DROP INDEX players_by_device; ALTER TABLE players DROP COLUMN device; DELETE FROM sessions; DELETE FROM "
        "devices",
        "DELETE FROM sessions WHERE rowid % 2 = 0; DELETE FROM devices WHERE rowid % 3 = 0"};
    // Two losses per table, one of the table and one of its rows. With 11 tables that makes 3 + 2
    // * 11 = 25 losses, and 50 rounds once each is made both with the server running and with it
    // stopped.
    for (const std::string& table : tables) {
        losses.push_back(fmt::format("DROP TABLE sessions; DROP TABLE {}", table));
        losses.push_back(fmt::format("DELETE FROM sessions; DELETE FROM {}", table));
    }
    // Holds every player id given out so far, newcomers included, so that an id handed out a
    // second time is noticed.
    std::set<std::uint64_t> known;
    for (const Player& player : players)
        known.insert(player.id);
    // Counts on through all rounds, so no newcomer's device name comes up twice.
    int newcomers = 0;
    for (const bool running : {true, false}) {
        for (const std::string& loss : losses) {
            SCOPED_TRACE(fmt::format("{}{}", loss, running ? ", while the server runs" : ""));
            // The server is down before the damage and up again after it, so this round checks
            // what it makes of the damage as it starts; the other round checks what it makes of it
            // at the next request.
            if (!running)
                StopServer();
            run(loss);
            if (!running)
                StartServer();
            for (Player& player : players) {
                auto renewed = renew(player);
                // This code is kept for a login that another device took over, which did not
                // happen here. TokenExpireError is the acceptable refusal, and it is answered with
                // a full login, as below.
                EXPECT_NE(renewed.code, ErrorCode::RefreshTokenExpireError) << player.device;
                if (renewed.code == ErrorCode::TokenExpireError)
                    renewed = logIn(player);
                // Fatal, because the lines after it read the reply.
                ASSERT_TRUE(renewed.reply) << player.device << ": " << renewed.message;
                EXPECT_EQ(renewed.reply->player_id(), player.id) << player.device;
                // The damage adds up from round to round and each round begins with the newest
                // token, so every player has a valid login to lose.
                player.refreshToken = renewed.reply->refresh_token();
            }
            // A newcomer still gets an account of their own.
            const Player newcomer{Kind::Guest, fmt::format("newcomer {}", ++newcomers)};
            // insert reports false for an id already in the set, so this fails if a server that
            // lost its tables starts numbering over existing players.
            EXPECT_TRUE(known.insert(logIn(newcomer).reply.value().player_id()).second);
        }
    }

    // Another device that takes over a login is still told apart.
    Player copy = players.front();
    ASSERT_EQ(logIn(copy).reply.value().player_id(), copy.id);
    // The login made through the copy replaced the one that the original's refresh token belongs
    // to. This shows that the code ruled out in the rounds above is still given where it is due.
    EXPECT_EQ(renew(players.front()).code, ErrorCode::RefreshTokenExpireError);
}

TEST_F(LocalServerTest, OnlyWhoKnowsTheStoredVersionReplacesAProfileAndOnlyTheirOwn)
{
    const std::uint64_t created = StoredProfile().version();
    // Quotes around 5000 letters make a valid JSON string, large enough that a copy cut short
    // would not compare equal.
    const std::string large = "\"" + std::string(5000, 'x') + "\"";
    // The new version need not follow the old one directly: 500 is accepted because `created` was
    // the stored version. The next upload names `created` again and is refused, since 500 is
    // stored by then.
    EXPECT_EQ(Update(large, 500, created), ErrorCode::Success);
    EXPECT_EQ(Update("{}", 501, created), ErrorCode::ProfileVersionConflictionError);
    proto::CCreateProfile again;
    again.mutable_profile()->set_json("{}");
    EXPECT_EQ(Exchange(again).code, ErrorCode::ProfileExistsError);

    BecomeAnotherPlayer();
    EXPECT_NE(StoredProfile().json(), large);
    // 500 is the first player's version. Naming it does not help another player, whose upload is
    // compared with their own save.
    EXPECT_EQ(Update("{}", 501, 500), ErrorCode::ProfileVersionConflictionError);

    StopServer();
    StartServer();
    StartDevice("first");
    // Read after a restart, so the save came from the file and not from the server's memory.
    EXPECT_EQ(StoredProfile().json(), large);
}

TEST_F(LocalServerTest, ASaveThatNamesAnotherAccountIsRefusedWithTheCopyStoredHere)
{
    const std::string own = std::to_string(PlayerId());
    const std::string other = std::to_string(PlayerId() + 1);
    // `before` is put ahead of StorageCommon and has to bring its own trailing comma.
    const auto save = [](const std::string& common, const std::string& before = "") {
        return "{" + before + R"("StorageCommon":)" + common + "}";
    };
    struct Case {
        std::string json;
        bool refused;
    };
    // The account that counts is a numeric playerId directly inside StorageCommon. The cases place
    // another account's id there, there but behind a megabyte of other text, one level deeper, as
    // a string, and in another section; only the first two are refused.
    const Case kCases[] = {
        {save(R"({"coins":5,"playerId":)" + own + "}"), false},
        {save(R"({"coins":5,"playerId":)" + other + "}"), true},
        {save(R"({"playerId":)" + other + "}", R"("history":")" + std::string(1 << 20, 'x') + R"(",)"), true},
        {save(R"({"inner":{"playerId":)" + other + R"(},"playerId":)" + own + "}"), false},
        {save(R"({"playerId":")" + other + R"("})"), false}, // names none
        {R"({"StorageData":{"playerId":)" + other + "}}", false},
    };
    std::uint64_t version = StoredProfile().version();
    for (const auto& [json, refused] : kCases) {
        // Cut to 80 characters, as one of the cases is over a megabyte long.
        SCOPED_TRACE(json.substr(0, 80));
        const std::string before = StoredProfile().json();
        if (refused) {
            // The upload names the stored version correctly, so this conflict can only come from
            // the account in it.
            EXPECT_EQ(Update(json, version + 1, version), ErrorCode::ProfileVersionConflictionError);
            EXPECT_EQ(StoredProfile().json(), before);
        } else {
            EXPECT_EQ(Update(json, version + 1, version), ErrorCode::Success);
            EXPECT_EQ(StoredProfile().json(), json);
            // Followed by hand and only after a success, since a refused upload leaves the stored
            // version where it was.
            ++version;
        }
    }
}

TEST_F(LocalServerTest, ASaveOfLessProgressReplacesTheStoredCopyOnlyWhereThePlayerChoseIt)
{
    // Progress here is two numbers, the level and the count of deliveries. The doubled braces come
    // out as single ones.
    const auto save = [](int level, int delivered) {
        return fmt::format(
            R"({{"StorageDeco":{{"aubrellCommonProtect":{{"level":{}}}}},"StorageCommon":{{"revenueCount":{}}}}})",
            level, delivered);
    };
    std::uint64_t version = StoredProfile().version();
    ASSERT_EQ(Update(save(12, 2), version + 1, version), ErrorCode::Success);
    ++version;
    // Against the stored 12 and 2: a lower level, fewer deliveries, a higher level with fewer
    // deliveries, and neither number at all. A gain in one does not make up for a loss in the
    // other.
    for (const std::string& less : {save(3, 2), save(12, 1), save(13, 0), std::string{"{}"}}) {
        SCOPED_TRACE(less);
        // Whatever version it names, the stored copy comes back with the conflict.
        EXPECT_EQ(Update(less, version + 1, version), ErrorCode::ProfileVersionConflictionError);
        EXPECT_EQ(StoredProfile().json(), save(12, 2));
        EXPECT_EQ(StoredProfile().version(), version);
    }
    // Level 13 with the same 2 deliveries is behind in nothing, so it needs no choice by the
    // player. The next upload is behind in both and gets through because `chosen` is set.
    EXPECT_EQ(Update(save(13, 2), version + 1, version), ErrorCode::Success);
    ++version;
    EXPECT_EQ(Update(save(2, 0), version + 1, version, true), ErrorCode::Success);
    EXPECT_EQ(StoredProfile().json(), save(2, 0));
}

// An upload's facts are read with the lock let go, and the stored copy may change before the upload is tried again:
// another device's save lands in between, once or before every try. The upload is judged against the copy stored when
// it is finally handled, never the one its facts were read from; past three tries it is handled inside the lock.
TEST_F(LocalServerTest, AnUploadIsJudgedAgainstTheCopyStoredWhenItIsHandled)
{
    const auto save = [](int level) {
        return fmt::format(R"({{"StorageDeco":{{"aubrellCommonProtect":{{"level":{}}}}}}})", level);
    };
    struct Case {
        int landings;      // saves of another device that land between the tries, each of more progress
        std::size_t tries; // tries whose slow work was done outside the lock
        ErrorCode outcome; // of an upload of level 10 over the stored level 5
    };
    const Case kCases[] = {
        {0, 1, ErrorCode::Success},                         // nothing lands: the facts read hold
        {1, 2, ErrorCode::ProfileVersionConflictionError},  // level 20 lands once: read again, the upload is less
        {99, 3, ErrorCode::ProfileVersionConflictionError}, // one before every try: the fourth reads inside the lock
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.landings);
        // The hook below captures these by reference and is called while the server handles a
        // request, as the test waits for the answer; hence the atomics.
        std::atomic<bool> armed = false;
        std::atomic<int> landed = 0;
        std::atomic<std::size_t> tries = 0;
        StopServer();
        // Runs on each try whose slow work was done outside the lock. It writes through a Database
        // of its own, as another device's save would land, and changes the JSON but not the
        // version. The version named by the upload therefore still matches, and a conflict can
        // only come from comparing progress.
        serverOptions.betweenTries = [&, database = server::Database::FileIn(serverOptions.dataFolder)] {
            ++tries;
            if (armed && landed < test.landings) {
                // The first landing stores level 20, the next 21 and so on, so each one makes the
                // facts read before it out of date.
                const int level = 20 + landed++;
                server::Database{database}.Run("UPDATE profiles SET json = ?", save(level));
            }
        };
        StartServer();
        std::uint64_t version = StoredProfile().version();
        tries = 0;
        // Has to be `chosen`: the case before left a level of 10 or more, and level 5 would be
        // refused as less progress.
        ASSERT_EQ(Update(save(5), version + 1, version, true), ErrorCode::Success);
        ++version;
        // Storing level 5 counted tries of its own. They are cleared, and the hook is armed only
        // now, so that the tries and landings seen below belong to the upload under test.
        tries = 0;
        armed = true;
        EXPECT_EQ(Update(save(10), version + 1, version), test.outcome);
        EXPECT_EQ(tries, test.tries);
        // With 99 landings allowed, three tries land levels 20, 21 and 22; `landed` is 3 and 20 +
        // 3 - 1 = 22 is what has to be kept. With one landing it is 20, and with none the upload's
        // own level 10.
        const std::string kept = test.landings == 0 ? save(10) : save(20 + landed - 1);
        EXPECT_EQ(StoredProfile().json(), kept);
    }
    StopServer();
    // The hook refers to variables of a loop pass that is over, so the server is started again
    // without it.
    serverOptions.betweenTries = {};
    StartServer();
}

// As damage to the database leaves it: the game takes no copy of a version past its own bound, so a conflict would
// stop every save from reaching the server again.
TEST_F(LocalServerTest, AStoredVersionThatNoGameCountsToIsTakenForTheOneThatTheGameSaw)
{
    const std::uint64_t created = StoredProfile().version();
    ASSERT_EQ(Update("\"saved\"", created + 1, created), ErrorCode::Success);
    // The number is pasted into the SQL as text, which lets the test write values that the
    // protocol's unsigned version could not carry.
    const auto setVersion = [&](const std::string& version) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        const std::string sql = "UPDATE profiles SET version = " + version;
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    };
    // The largest and the smallest signed 64-bit integer, a small negative one, and 2^53 + 1.
    for (const std::string damaged : {"9223372036854775807", "-9223372036854775808", "-1", "9007199254740993"}) {
        SCOPED_TRACE(damaged);
        setVersion(damaged);
        proto::CGetProfile get;
        get.set_old_version(created + 1);
        EXPECT_EQ(Exchange(get).code, ErrorCode::Success);
        // The upload names created + 1, which is not what the row holds, and succeeds all the
        // same: the damaged number is treated as if it were the one the player names.
        EXPECT_EQ(Update("\"after " + damaged + "\"", created + 2, created + 1), ErrorCode::Success);
        EXPECT_EQ(StoredProfile().json(), "\"after " + damaged + "\"");
        // Puts back a believable version, so that the next value starts from the same state and
        // the check after the loop meets an undamaged row.
        setVersion(std::to_string(created + 1));
    }
    // A version that a game could have stored still has to be the one seen.
    EXPECT_EQ(Update("\"later\"", created + 3, created), ErrorCode::ProfileVersionConflictionError);
}

/// Another program that rebuilt the saves' table without its key, holding rows of other times or other players beside
/// the player's: the copy kept is the player's own with the most progress, whether the server meets the table as it
/// starts or as the next request comes, and no write while it runs is added beside the copy that reads take.
TEST_F(LocalServerTest, ASaveTableThatLostItsKeyKeepsThePlayersLatestCopy)
{
    const std::int64_t own = static_cast<std::int64_t>(PlayerId());
    // Carries the three things that tell copies apart: whose it is, when it was written and how
    // far it got. Account 0 stands for a copy that names none.
    const auto save = [](int level, std::int64_t account, std::int64_t written) {
        return fmt::format(R"({{"StorageCommon":{{"playerId":{},"updatedAt":{}}},)"
                           R"("StorageDeco":{{"aubrellCommonProtect":{{"level":{}}}}}}})",
                           account, written, level);
    };
    const auto run = [this](const std::string& sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    };
    // Rows are inserted in the order listed, so a case also decides which copy a plain read of the
    // table would meet first.
    struct Row {
        std::int64_t version;
        std::string json;
    };
    const std::string latest = save(5, own, 2000);
    // In every case the copy to be kept is `latest` at version 50. It loses to the others by
    // position, version, level or time in turn, so picking by any one of these alone would fail
    // somewhere.
    const struct {
        const char* name;
        std::vector<Row> rows;
    } kCases[] = {
        {"the player's older copy first", {{40, save(3, own, 1000)}, {50, latest}}},
        {"another account's of more progress first", {{90, save(9, own + 1, 3000)}, {50, latest}}},
        {"one that is no save, of a higher version", {{50, latest}, {1000050, "not what was here"}}},
        {"the same copy at a version that the game never saw", {{50, latest}, {1000050, latest}}},
        {"the writes that a run without the key added after it", {{30, save(5, own, 1000)}, {50, latest}}},
        {"a copy that names no account, of more progress", {{50, latest}, {60, save(7, 0, 3000)}}},
    };
    for (const bool whileRunning : {false, true}) {
        for (const auto& [name, rows] : kCases) {
            SCOPED_TRACE(fmt::format("{}, {}", name, whileRunning ? "while the server runs" : "between two runs"));
            if (!whileRunning)
                StopServer();
            std::string sql =
                "DROP TABLE profiles; CREATE TABLE profiles (player INTEGER, version INTEGER, json BLOB);";
            // All rows are filed under this player, whatever account their JSON names, so
            // another's copy can be told only by its content. The JSON has no single quotes, which
            // would end the SQL text early.
            for (const auto& [version, json] : rows)
                sql += fmt::format("INSERT INTO profiles VALUES ({}, {}, '{}');", own, version, json);
            run(sql);
            if (!whileRunning) {
                StartServer();
                StartDevice("first");
            }
            EXPECT_EQ(StoredProfile().json(), latest);
            // Checked apart from the JSON, because one case holds the same JSON at two versions.
            EXPECT_EQ(StoredProfile().version(), 50u);
            // A write has to replace the row. Were it added beside the old copy, as a table
            // without a key allows, the read after it could still return level 5.
            const std::string later = save(6, own, 4000);
            EXPECT_EQ(Update(later, 51, 50), ErrorCode::Success);
            EXPECT_EQ(StoredProfile().json(), later) << "the write replaced the copy that reads take";
            proto::CGetProfile inStep;
            inStep.set_old_version(51);
            EXPECT_EQ(Exchange(inStep).code, ErrorCode::Success);
        }
    }
}

/// A login of this device whose row came to name another player, who holds no save, no Facebook account and no tie to
/// the device, is none that the server gave: its device logs in again as the player that it leads to, and the row is
/// forgotten as the server starts. A Facebook player's login on the same device is one it gave, and is served.
TEST_F(LocalServerTest, ALoginOfThisDeviceThatNamesAnotherPlayerIsNotKnown)
{
    // An empty argument logs in with the device's proof; any other is used as a Facebook token in
    // place of the proof. Both name the same device.
    const auto logIn = [&](const std::string& facebook) {
        proto::CLogin request;
        request.set_device_id("shared device");
        request.set_checksum(Sha1::HashEx("shared device" + serverOptions.secret));
        if (!facebook.empty()) {
            request.clear_checksum();
            request.set_facebook_token(facebook);
        }
        return Exchange(request).reply.value();
    };
    // Carries no checksum, so the refresh token alone has to show whose login this is.
    const auto renew = [&](const proto::SLogin& login) {
        proto::CLogin request;
        request.set_device_id("shared device");
        request.set_refresh_token(login.refresh_token());
        return Exchange(request);
    };
    const auto run = [this](const std::string& sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    };
    // Gives -1 when the query yields no row or fails, so an error is not mistaken for a count of
    // 0.
    const auto count = [this](const std::string& sql) {
        sqlite3* handle = nullptr;
        sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
        const int counted = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(handle);
        return counted;
    };

    const proto::SLogin guest = logIn("");
    const proto::SLogin facebook = logIn("token of a Facebook player");
    ASSERT_NE(facebook.player_id(), guest.player_id());
    const std::uint64_t another = guest.player_id() + 1000;
    // Matches the guest's rows only. The Facebook login on the same device stays as it was and
    // shows that the server does not simply drop every login of a shared device.
    const std::string damage =
        fmt::format("UPDATE sessions SET player = {} WHERE player = {}", another, guest.player_id());
    for (const bool whileRunning : {true, false}) {
        SCOPED_TRACE(whileRunning ? "while the server runs" : "between two runs");
        // Done before the server is stopped, so in the second pass it meets the damaged row as it
        // starts.
        run(damage);
        if (!whileRunning) {
            StopServer();
            StartServer();
            StartDevice("first");
            EXPECT_EQ(count(fmt::format("SELECT count(*) FROM sessions WHERE player = {}", another)), 0);
        }
        EXPECT_EQ(renew(guest).code, ErrorCode::TokenExpireError) << "not a login taken over by another device";
        // Besides finding the guest again, this login writes a correct row, which the next pass
        // needs in order to have something to damage.
        EXPECT_EQ(logIn("").player_id(), guest.player_id());
        EXPECT_EQ(renew(facebook).reply.value().player_id(), facebook.player_id());
    }
}

/// Damage can leave a login's row naming its player by NULL, a text or bytes: that row is no login, and the device that
/// held it logs in again by its id as the same player, never as a player of number 0.
TEST_F(LocalServerTest, ALoginWhoseRowNamesNoPlayerIsNotKnown)
{
    const std::uint64_t player = PlayerId();
    // Saved before the damage, as the renewals below present the login that the fixture made.
    const std::string refreshToken = AccountManager::Instance().LoginResult()->refresh_token();
    const auto run = [&](const std::string& sql) {
        sqlite3* handle = nullptr;
        ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
        sqlite3_close(handle);
    };
    for (const std::string damaged : {"NULL", "'not a number'", "CAST(player AS BLOB)"}) {
        SCOPED_TRACE(damaged);
        // Clears the rows spoiled by the pass before, so the update starts from whole numbers;
        // otherwise the cast to a blob would work on the earlier damage instead of a player's id.
        run("DELETE FROM sessions WHERE typeof(player) != 'integer'");
        run("UPDATE sessions SET player = " + damaged);
        proto::CGetProfile get;
        EXPECT_EQ(Exchange(get).code, ErrorCode::TokenExpireError);
        proto::CLogin renewal;
        renewal.set_refresh_token(refreshToken);
        renewal.set_device_id("tablet");
        // The renewal comes from another device name, which could look like a login taken over. As
        // the row names no player there is no login to take over, so the answer is to log in
        // again.
        EXPECT_EQ(Exchange(renewal).code, ErrorCode::TokenExpireError);
        proto::CLogin byDevice;
        byDevice.set_device_id(DeviceHelper::GetDeviceId());
        byDevice.set_checksum(Sha1::HashEx(DeviceHelper::GetDeviceId() + serverOptions.secret));
        // Leads back to the same player through the device id, and leaves a sound row for the next
        // value to spoil.
        EXPECT_EQ(Exchange(byDevice).reply.value().player_id(), player);
    }
}

TEST_F(LocalServerTest, AReceiptPaysOnce)
{
    const std::string product = SoldProduct();
    const std::string payment = Prepare(product);
    // Asking again for a product whose payment is still open returns that payment, so a repeated
    // tap does not pile up open ones.
    EXPECT_EQ(Prepare(product), payment);
    EXPECT_EQ(Unfulfilled(), 1);
    EXPECT_EQ(Verify("unknown", "T1", product).code, ErrorCode::PaymentNotExistsError);
    // The receipt names a different product from the one the payment was prepared for. The next
    // line uses a lone quote as the transaction, which breaks the receipt's JSON.
    EXPECT_EQ(Verify(payment, "T1", SoldProduct(1)).code, ErrorCode::PaymentVerifyError);
    EXPECT_EQ(Verify(payment, "\"", product).code, ErrorCode::PaymentVerifyError);

    const proto::Payment verified = Verify(payment, "T1", product).reply.value().payment();
    EXPECT_TRUE(verified.is_test());
    EXPECT_FALSE(verified.is_duplicate());
    // Verifying again with the same receipt and payment still succeeds, so a client that lost the
    // answer can ask once more; the reply marks it as a duplicate.
    EXPECT_TRUE(Verify(payment, "T1", product).reply.value().payment().is_duplicate());

    BecomeAnotherPlayer();
    EXPECT_EQ(Unfulfilled(), 0);
    EXPECT_EQ(Fulfil(payment), ErrorCode::PaymentNotExistsError);
    // This player has a payment of their own, but T1 was already spent on the first player's.
    EXPECT_EQ(Verify(Prepare(product), "T1", product).code, ErrorCode::PaymentVerifyError);

    StartDevice("first");
    EXPECT_EQ(Unfulfilled(), 1);
    EXPECT_EQ(Fulfil(payment), ErrorCode::Success);
    // Fulfilling twice is a success both times, so a client may repeat it without harm when an
    // answer was lost.
    EXPECT_EQ(Fulfil(payment), ErrorCode::Success);
    EXPECT_EQ(Unfulfilled(), 0);
    EXPECT_EQ(Verify(payment, "T1", product).code, ErrorCode::PaymentAlreadyFulfilledError);
    // Once the old payment is fulfilled it is no longer open, so the same product gets a new one.
    EXPECT_NE(Prepare(product), payment);
}

// Rebuilt without its key with an earlier copy of each payment before it, the table keeps the copy furthest on.
TEST_F(LocalServerTest, APaymentDeliveredIsNotDeliveredAgainAfterItsTableLostItsKey)
{
    const std::string product = SoldProduct();
    const std::string payment = Prepare(product);
    ASSERT_TRUE(Verify(payment, "T1", product).reply.has_value());
    ASSERT_EQ(Fulfil(payment), ErrorCode::Success);
    ASSERT_EQ(Unfulfilled(), 0);
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open((serverOptions.dataFolder / "server.db").c_str(), &handle), SQLITE_OK);
    // CREATE TABLE AS takes over columns but no keys. The rows are copied and set back to status
    // 1, then copied again as they are, so every payment stands there twice with its earlier state
    // first. The server is running throughout and meets the table at the next request.
    EXPECT_EQ(sqlite3_exec(handle,
                           "CREATE TABLE copy AS SELECT * FROM payments WHERE 0; INSERT INTO copy SELECT * FROM "
                           "payments; UPDATE copy SET status = 1; INSERT INTO copy SELECT * FROM payments; DROP TABLE "
                           "payments; ALTER TABLE copy RENAME TO payments",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(handle);
    sqlite3_close(handle);
    EXPECT_EQ(Unfulfilled(), 0);
    EXPECT_EQ(Verify(payment, "T1", product).code, ErrorCode::PaymentAlreadyFulfilledError);
}

TEST_F(LocalServerTest, KeepsEachPlayersMailSupportMessagesAndInvitation)
{
    proto::Mail mail;
    mail.set_mail_id("welcome");
    mail.set_player_id(PlayerId());
    Server().PostMail(mail);
    proto::CClaimMail claim;
    claim.set_mail_id("welcome");
    EXPECT_EQ(Exchange(claim).code, ErrorCode::Success);
    // A second claim is refused, and the mail stays listed as claimed instead of disappearing.
    EXPECT_EQ(Exchange(claim).code, ErrorCode::HomeAlreadyClaimedError);
    EXPECT_EQ(Exchange(proto::CListMail{}).reply.value().mails().at(0).mail_status(), proto::Mail::CLAIMED);

    proto::CSendUserComplainMessage post;
    // A quote and a piece of SQL, which have to come back letter for letter; text pasted into a
    // statement would break it.
    post.mutable_message()->set_message("It's '); DROP TABLE support; --");
    post.mutable_message()->set_message_type(proto::UserComplainMessage::REPLY);
    EXPECT_EQ(Exchange(post).code, ErrorCode::Success);
    const auto listed = Exchange(proto::CListUserComplainMessage{}).reply.value().messages().at(0);
    EXPECT_EQ(listed.message(), post.message().message());
    // The message was sent as a REPLY but is listed as a COMPLAIN: the server does not take the
    // type from the player.
    EXPECT_EQ(listed.message_type(), proto::UserComplainMessage::COMPLAIN);

    proto::CInviteFinished invite;
    invite.set_invite_code("friend");
    EXPECT_EQ(Exchange(invite).code, ErrorCode::Success);
    EXPECT_EQ(Exchange(invite).code, ErrorCode::Success);

    BecomeAnotherPlayer();
    // The mail exists, but for the first player; for anyone else it is as if there were none.
    EXPECT_EQ(Exchange(claim).code, ErrorCode::HomeNoMailError);
    EXPECT_EQ(Exchange(proto::CListMail{}).reply.value().mails_size(), 0);
    EXPECT_EQ(Exchange(proto::CListUserComplainMessage{}).reply.value().messages_size(), 0);
}

TEST_F(LocalServerTest, GivesTheConfigurationWholeOrByEntry)
{
    StopServer();
    serverOptions.clientConfig = R"({"ad/global":{"a":1}})";
    StartServer();
    proto::CGetConfig request;
    EXPECT_EQ(Exchange(request).reply.value().config().json(), serverOptions.clientConfig);
    request.set_route("ad/global");
    // The slash is part of the entry's name and not a path into nested objects. The answer is that
    // entry's value alone, without its key.
    EXPECT_EQ(Exchange(request).reply.value().config().json(), R"({"a":1})");
    request.set_route("missing");
    EXPECT_EQ(Exchange(request).code, ErrorCode::ParameterError);
}

TEST_F(LocalServerTest, KeepsOnlyTheNewestAnalytics)
{
    proto::CSendEvents batch;
    // Each batch carries a payload of 1 << 20 bytes, so seven of them outgrow what the server
    // keeps.
    batch.add_bi_events()->set_payload(std::string(1 << 20, 'x'));
    for (int number = 1; number <= 7; ++number) {
        batch.set_sent_at(number);
        EXPECT_EQ(Exchange(batch).code, ErrorCode::Success);
    }
    // sent_at serves as a label for each batch. ElementsAre compares the order too, so the oldest
    // have to be dropped and the rest listed from oldest to newest.
    std::vector<int> kept;
    for (const std::string& bytes : Server().AnalyticsBatches())
        kept.push_back(static_cast<int>(proto::Parse<proto::CSendEvents>(bytes).value().sent_at()));
    EXPECT_THAT(kept, testing::ElementsAre(4, 5, 6, 7));
}

TEST_F(LocalServerTest, ServesRangesOfFilesInsideTheAssetFolderOnly)
{
    folder.Write("assets/a/digits", "0123456789");
    // The folder's name starts with "assets", so a check that merely compares the beginnings of
    // paths would take it to be inside the asset folder.
    folder.Write("assets-private/key", "private");
    // The link itself lies inside the asset folder and its target outside, so the path has to be
    // resolved before it is judged.
    std::filesystem::create_symlink(folder / "assets-private/key", AssetFolder() / "link");

    // The file has 10 bytes, at offsets 0 to 9. 7-10 is cut at the end and gives "789", 8- runs to
    // the end, -1 means the last byte, and 10-10 begins past the end and gives 416. A path that
    // leads outside is answered just like a missing file.
    const struct {
        std::string name;
        const char* range;
        int status;
        const char* body;
    } kCases[] = {
        {"a/digits", "", 200, "0123456789"},
        {"a/digits", "bytes=0-10", 206, "0123456789"},
        {"a/digits", "bytes=7-10", 206, "789"},
        {"a/digits", "bytes=8-", 206, "89"},
        {"a/digits", "bytes=-1", 206, "9"},
        {"a/digits", "bytes=10-10", 416, ""},
        {"a", "", 404, ""},
        {"missing", "bytes=0-10", 404, ""},
        {"%2e%2e%2fassets-private/key", "", 404, ""},
        {(folder / "assets-private/key").string(), "", 404, ""},
        {"link", "", 404, ""},
        // Read by the file system only up to the NUL.
        {"a/digits%00.png", "", 400, ""},
    };
    for (const auto& [name, range, status, body] : kCases) {
        SCOPED_TRACE(name + " " + range);
        const HttpResponse response = Fetch({.url = Server().AssetUrl() + name, .headers = {{"Range", range}}});
        EXPECT_EQ(response.status, status);
        EXPECT_EQ(response.body, body);
    }
    // HEAD has to report the length of the whole file although it sends no body.
    EXPECT_EQ(Fetch({Server().AssetUrl() + "a/digits", HttpMethod::Head}).Header("content-length"), "10");
}

TEST_F(LocalServerTest, AnswersOthersWhileClientsSendTheirRequestsSlowlyOrNotAtAll)
{
    // More than a server with a thread for each connection would have had.
    std::vector<std::unique_ptr<SlowClient>> slow;
    // Odd clients trickle the request and even ones say nothing, so both kinds of idle connection
    // are open in equal number.
    for (int client = 0; client < 200; ++client)
        slow.push_back(std::make_unique<SlowClient>(Server().Port(), client % 2 ? kSlowRequest : "", 200ms));
    // Let them be taken first.
    std::this_thread::sleep_for(200ms);

    BecomeAnotherPlayer();
    // The login above has returned by now. Had it been held up until the slow clients left, they
    // would have run out of their 20 s and GaveUp would be true.
    for (const auto& client : slow) {
        EXPECT_FALSE(client->GaveUp()) << "the login was answered only once the slow clients had gone";
        // All are told before any is destroyed. Each may need up to 200 ms to notice, which one
        // after another would come to as much as 40 s.
        client->Stop();
    }
}

TEST_F(LocalServerTest, HangsUpOnARequestThatTakesTooLongHoweverSteadilyItArrives)
{
    StopServer();
    // Short enough to be over long before the client's 20 s of patience, so a hang-up can be told
    // from a client that gave up.
    serverOptions.limits.headerTime = 1s;
    StartServer();

    // A byte every tenth of a second would take minutes over the whole request.
    const SlowClient client{Server().Port(), kSlowRequest, 100ms};
    // Ends in any case: if the server does not hang up, the client's patience runs out, and the
    // check below fails.
    while (!client.Done())
        std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(client.HungUpOn());
    EXPECT_TRUE(LogIn()) << "and goes on serving";
}

TEST_F(LocalServerTest, WillNotShareItsPort)
{
    // The fixture's server is still running while a second one is built from the same options. The
    // failure has to come out of the constructor, not at a later call.
    EXPECT_THROW(server::LocalServer{serverOptions}, std::runtime_error);
}

} // namespace
} // namespace lorimel
