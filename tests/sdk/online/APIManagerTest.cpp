/*
 * Drives APIManager through HTTP exchanges and checks what its callers get back. Many tests script
 * a peer, point the client at it with RestartAgainst and compare the outcome of Exchange; where a
 * login matters, LogIn comes first, while the fixture's own server still answers. What a peer's
 * callback shares with the test passes through a promise, an atomic or a mutex. Tests about timing
 * or order call Send themselves and move the client on with RunUntil, RunSeconds or RunFrames.
 */
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/http/Http.h"
#include "engine/http/PeerLimits.h"
#include "engine/http/Reachability.h"
#include "protocol/Body.h"
#include "protocol/RC4.h"
#include "protocol/root.pb.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/online/account/AccountManager.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <limits>
#include <mutex>

namespace lorimel {
namespace {

using APIManagerTest = OnlineTest;
using Connection = ScriptedPeer::Connection;
using testing::HasSubstr;

// Both headers are required: a reply lacking either ends in UnknownError below. The text ends in a
// line break, so that further headers can be appended to it.
const std::string kFine = "x-errno: 0\r\nx-errmsg: ok\r\n";
constexpr float kShortTimeout = 0.3f;

TEST_F(APIManagerTest, SendsTheWireFormat)
{
    ASSERT_TRUE(LogIn());
    std::promise<std::string> received;
    // The promise hands the request over to the test, where get() waits for it. The peer is
    // declared after the promise and so is destroyed before it.
    const ScriptedPeer peer{[&](Connection& client) { received.set_value(client.ReadRequest()); }};
    RestartAgainst(peer.Url());

    proto::CUpdateProfile update;
    // Two thousand equal characters compress well, and the x-gzip header checked below shows that
    // the body was compressed.
    update.mutable_profile()->set_json(std::string(2000, 'x'));
    Exchange(update);

    const std::string request = received.get_future().get();
    // The request line says POST although the method is PUT, which travels in x-method.
    EXPECT_THAT(request, testing::StartsWith("POST /api/profile "));
    EXPECT_THAT(request, HasSubstr("x-type: protobuf\r\ncontent-type: application/octet-stream\r\nx-method: PUT\r\n"
                                   "x-accept-gzip: 1\r\nx-platform: Google\r\nx-client-version-name: "));
    EXPECT_EQ(ScriptedPeer::HeaderOf(request, "x-token"), AccountManager::Instance().Token());
    EXPECT_EQ(ScriptedPeer::HeaderOf(request, "x-gzip"), "1");
    // The 4 skips the blank line that ends the head, "\r\n\r\n". Opening the body with the
    // server's secret and comparing the serialised messages covers encryption and compression in
    // one step.
    const proto::Body body{request.substr(request.find("\r\n\r\n") + 4), true};
    EXPECT_EQ(body.Open("CUpdateProfile", serverOptions.secret)->SerializeAsString(), update.SerializeAsString());
}

TEST_F(APIManagerTest, EveryKindOfReplyEndsInItsCodeAndLeavesTheLoginAlone)
{
    ASSERT_TRUE(LogIn());
    // The case "dies mid-reply" drops the last five characters, leaving 01234 of a ten-digit body.
    const std::string whole = ScriptedPeer::Response(200, kFine, "0123456789");
    const struct {
        const char* what;
        std::string reply;
        ErrorCode code;
        // Looked for as a substring, so an empty one accepts any text.
        const char* message;
    } kCases[] = {
        {"empty body", ScriptedPeer::Response(200, kFine), ErrorCode::Success, ""},
        {"negative number", ScriptedPeer::Response(200, "x-errno: -1\r\nx-errmsg:\r\n"), ErrorCode::Success, ""},
        {"unnamed number", ScriptedPeer::Response(200, "X-Errno: 180\r\nx-errmsg: why\r\n"), ErrorCode{180}, "why"},
        {"bad status", ScriptedPeer::Response(502, kFine), ErrorCode::HttpError, "502"},
        // Followed, it would take the token to wherever it points.
        {"redirect", ScriptedPeer::Response(302, kFine + "Location: http://127.0.0.1:9/elsewhere\r\n"),
         ErrorCode::HttpError, "302"},
        {"no number", ScriptedPeer::Response(200, "x-errmsg: ok\r\n"), ErrorCode::UnknownError, ""},
        {"no text", ScriptedPeer::Response(200, "x-errno: 0\r\n"), ErrorCode::UnknownError, ""},
        {"word for number", ScriptedPeer::Response(200, "x-errno: no\r\nx-errmsg: ok\r\n"), ErrorCode::UnknownError,
         ""},
        {"garbage body", ScriptedPeer::Response(200, kFine, "<html>Hotel login</html>"), ErrorCode::UnknownError, ""},
        {"garbage gzip", ScriptedPeer::Response(200, kFine + "x-gzip: 1\r\n", "plain"), ErrorCode::UnknownError,
         "gzip"},
        {"not HTTP", "hello\r\n\r\n", ErrorCode::UnknownError, ""},
        {"dies before replying", "", ErrorCode::UnknownError, ""},
        {"dies mid-reply", whole.substr(0, whole.size() - 5), ErrorCode::UnknownError, ""},
    };
    for (const auto& [what, reply, code, message] : kCases) {
        SCOPED_TRACE(what);
        const ScriptedPeer peer{[&](Connection& client) {
            client.ReadRequest();
            client.Write(reply);
        }};
        RestartAgainst(peer.Url());
        const auto outcome = Exchange(proto::CListMail{});
        EXPECT_EQ(outcome.code, code);
        EXPECT_THAT(outcome.message, HasSubstr(message));
        // Checked after each kind of failure: a bad reply is no reason to drop the login.
        EXPECT_TRUE(APIManager::Instance().HasLogin());
    }
}

TEST_F(APIManagerTest, ARequestTheServerAsksToSendLaterGoesAgainAsItStoodOnceTheWaitIsOver)
{
    ASSERT_TRUE(LogIn());
    const std::string later = "Retry-After: 2\r\n";
    const std::string success = ScriptedPeer::Response(200, kFine);
    const struct {
        const char* what;
        // Handed out in order, one for each complaint received. A request beyond the list makes
        // at() throw.
        std::vector<std::string> replies;
        ErrorCode code;
        const char* message;
        // The least number of complaints the peer must have seen. For the refusal that does not
        // end this is 4, the first and three repeats, although six replies are scripted.
        std::size_t requests;
        // False where the refusal is passed to the caller at once, so that nothing holds back the
        // client's other requests.
        bool waits = true;
    } kCases[] = {
        {"held to its share, then served",
         {ScriptedPeer::Response(429, later), ScriptedPeer::Response(429, later), success},
         ErrorCode::Success,
         "",
         3},
        {"busy, then served", {ScriptedPeer::Response(503, later), success}, ErrorCode::Success, "", 2},
        {"held to its share for good", std::vector(6, ScriptedPeer::Response(429, later)), ErrorCode::HttpError, "429",
         4},
        // Not worth the wait: the caller hears at once, and a save stays on the device for the next upload.
        {"for an hour",
         {ScriptedPeer::Response(429, "Retry-After: 3600\r\n"), success},
         ErrorCode::HttpError,
         "429",
         1,
         false},
        {"without saying how long", {ScriptedPeer::Response(429), success}, ErrorCode::HttpError, "429", 1, false},
        {"in a form not taken",
         {ScriptedPeer::Response(429, "Retry-After: Fri, 01 Jan 2027 00:00:00 GMT\r\n"), success},
         ErrorCode::HttpError,
         "429",
         1,
         false},
    };
    proto::CSendUserComplainMessage request;
    request.mutable_message()->set_message("The roof leaks");
    for (const auto& [what, replies, code, message, requests, waits] : kCases) {
        SCOPED_TRACE(what);
        // Guards bodies, which the peer's callback fills while the test polls its size through
        // seen().
        std::mutex mutex;
        std::vector<std::string> bodies;
        std::atomic<int> others = 0;
        const ScriptedPeer peer{[&](Connection& client) {
            const std::string received = client.ReadRequest();
            // Requests for other routes are counted and served, but use up none of the scripted
            // replies.
            if (!received.starts_with("POST /api/user_complain ")) {
                ++others;
                client.Write(success);
                return;
            }
            std::string reply;
            {
                const std::scoped_lock lock{mutex};
                // The head is left out, so the comparison at the end is about the body's bytes
                // alone.
                bodies.push_back(received.substr(received.find("\r\n\r\n")));
                // The body has just been added, so the first request, at size 1, gets reply 0.
                reply = replies.at(bodies.size() - 1);
            }
            // Written after the lock is released, so that a slow write does not block seen().
            client.Write(reply);
        }};
        RestartAgainst(peer.Url());
        const auto seen = [&] {
            const std::scoped_lock lock{mutex};
            return bodies.size();
        };
        std::optional<Outcome<proto::SSendUserComplainMessage>> outcome;
        APIManager::Instance().Send(
            request, [&](const auto&) { outcome.emplace(); },
            [&](ErrorCode failure, const std::string& words, const auto*) { outcome = {failure, words}; });
        RunUntil([&] { return seen() > 0; });
        // Neither the refused request nor any other of this client goes out before the wait is over.
        APIManager::Instance().Send(proto::CListMail{});
        // Shorter than the two seconds of Retry-After. A waiting client must still have sent one
        // complaint and no mail request, whereas one that does not wait has had its mail request
        // served.
        RunSeconds(1.5f);
        EXPECT_EQ(others, waits ? 0 : 1);
        if (waits)
            EXPECT_EQ(seen(), 1u);
        // Waits for both, the complaint's outcome and the request for mail that was held back
        // behind it.
        RunUntil([&] { return outcome.has_value() && others == 1; });
        EXPECT_EQ(outcome->code, code);
        EXPECT_EQ(outcome->message, message);
        // Needed again, as the peer still exists and its callback can touch bodies.
        const std::scoped_lock lock{mutex};
        ASSERT_GE(bodies.size(), requests);
        // A repeat must carry the very bytes of the first send, not a body built anew.
        for (std::size_t each = 1; each < requests; ++each)
            EXPECT_EQ(bodies[each], bodies[0]);
    }
}

TEST_F(APIManagerTest, ASilentServerTimesOut)
{
    // Keeps the connection open without a reply, so that the client's own limit is what ends the
    // exchange.
    const ScriptedPeer peer{[](Connection& client) { client.WaitForHangUp(); }};
    RestartAgainst(peer.Url());
    // Cuts the wait to 0.3 seconds, so the test need not sit through a full timeout.
    Http::LimitTimeouts(kShortTimeout);
    const auto outcome = Exchange(proto::CGetConfig{});
    EXPECT_EQ(outcome.code, ErrorCode::HttpTimeoutError);
    EXPECT_EQ(outcome.message, "http request timeout");
}

TEST_F(APIManagerTest, AnUntrustedCertificateIsRefused)
{
    std::promise<bool> accepted;
    const ScriptedPeer peer{[&](Connection& client) { accepted.set_value(client.OfferUntrustedTls()); }};
    RestartAgainst(peer.Url("https"));
    const auto outcome = Exchange(proto::CGetConfig{});
    EXPECT_EQ(outcome.code, ErrorCode::UnknownError);
    EXPECT_THAT(outcome.message, HasSubstr("certificate"));
    // The refusal is confirmed from the peer's side as well, not just by the error's wording.
    EXPECT_FALSE(accepted.get_future().get());
}

TEST_F(APIManagerTest, AReplyTooLongToHoldFailsBeforeItIsAllRead)
{
    const std::string megabyte(std::size_t{1} << 20, 'x');
    const struct {
        const char* what;
        std::function<void(Connection&)> reply;
    } kCases[] = {
        {"declared",
         [&](Connection& client) {
             // Announces 256 MiB, sends one and then waits. The client must hang up because of the
             // declared length, as the rest does not come.
             client.Write("HTTP/1.1 200 OK\r\nContent-Length: 268435456\r\n" + kFine + "\r\n" + megabyte);
             client.WaitForHangUp();
         }},
        {"streamed",
         [&](Connection& client) {
             client.Write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n" + kFine + "\r\n");
             // No length is announced here, so the bytes have to be counted as they arrive: 32
             // chunks of 1 MiB pass the 16 MiB allowed halfway through.
             for (int chunks = 0; chunks < 32; ++chunks)
                 client.Write(fmt::format("{:x}\r\n{}\r\n", megabyte.size(), megabyte));
             client.Write("0\r\n\r\n");
         }},
    };
    for (const auto& [what, reply] : kCases) {
        SCOPED_TRACE(what);
        const ScriptedPeer peer{[&](Connection& client) {
            client.ReadRequest();
            reply(client);
        }};
        RestartAgainst(peer.Url());
        const auto outcome = Exchange(proto::CGetConfig{});
        EXPECT_EQ(outcome.code, ErrorCode::UnknownError);
        EXPECT_EQ(outcome.message, "the reply is longer than the 16777216 bytes allowed");
    }
}

TEST_F(APIManagerTest, AReplyHeadPastItsBoundsFailsInWordsThatSaySo)
{
    const std::string lineTooLong = "a header line of the reply is longer than the 65536 bytes allowed";
    const std::string tooManyLines = "the reply has more than the 200 header lines allowed";
    std::string manyLines;
    for (int lines = 0; lines < 1000; ++lines)
        manyLines += "x-more: 1\r\n";
    const std::string headTooLong = "the reply's heads come to more than the 256 KiB allowed";
    std::string longLines;
    // 150 lines of about 60,000 bytes stay under both the 200 lines and the 65,536 bytes a line,
    // which leaves the total as the one bound they break.
    for (int lines = 0; lines < 150; ++lines)
        longLines += "x-long: " + std::string(60'000, 'x') + "\r\n";
    std::string endlessInterim;
    // An interim reply is a status line and a blank line, so 150 of them give 300 lines. The 200
    // are passed only if the count includes blank lines and runs on across replies.
    for (int replies = 0; replies < 150; ++replies)
        endlessInterim += "HTTP/1.1 100 Continue\r\n\r\n";
    const struct {
        const char* what;
        std::string head;
        // A reference, so the texts declared above have to outlive the table.
        const std::string& message;
    } kCases[] = {
        // Past the bound of libcurl too, which would say no more than that it ran out of memory.
        {"a line of 64 MiB",
         "HTTP/1.1 200 OK\r\n" + kFine + "x-long: " + std::string(std::size_t{64} << 20, 'x') + "\r\n", lineTooLong},
        {"a line between the bounds", "HTTP/1.1 200 OK\r\n" + kFine + "x-long: " + std::string(80'000, 'x') + "\r\n",
         lineTooLong},
        {"a status line", "HTTP/1.1 200 " + std::string(200'000, 'x') + "\r\n" + kFine, lineTooLong},
        {"too many lines", "HTTP/1.1 200 OK\r\n" + kFine + manyLines, tooManyLines},
        {"interim replies without end", endlessInterim + "HTTP/1.1 200 OK\r\n" + kFine, tooManyLines},
        // Each line and their count within bounds, their sum of 9 MB not.
        {"many long lines", "HTTP/1.1 200 OK\r\n" + kFine + longLines, headTooLong},
    };
    for (const auto& [what, head, message] : kCases) {
        SCOPED_TRACE(what);
        const ScriptedPeer peer{[&](Connection& client) {
            client.ReadRequest();
            // Completes each head into a valid reply with no body, so that nothing but the head's
            // size can make it fail.
            client.Write(head + "Content-Length: 0\r\n\r\n");
        }};
        RestartAgainst(peer.Url());
        const auto outcome = Exchange(proto::CGetConfig{});
        EXPECT_EQ(outcome.code, ErrorCode::UnknownError);
        EXPECT_EQ(outcome.message, message);
    }
}

TEST_F(APIManagerTest, TheServersWordsForAnErrorAreCutToWhatALogLineQuotes)
{
    // Long enough to need cutting, yet below the 65,536 bytes allowed for a header line; a longer
    // text would fail as an oversized head instead.
    const std::string words(60'000, 'w');
    const ScriptedPeer peer{[&](Connection& client) {
        client.ReadRequest();
        client.Write("HTTP/1.1 200 OK\r\nx-errno: 7\r\nx-errmsg: " + words + "\r\nContent-Length: 0\r\n\r\n");
    }};
    RestartAgainst(peer.Url());
    const auto outcome = Exchange(proto::CGetConfig{});
    EXPECT_EQ(outcome.code, ErrorCode{7});
    EXPECT_EQ(outcome.message, peer_limits::Quote(words));
    EXPECT_LT(outcome.message.size(), 256u);
}

TEST_F(APIManagerTest, TextThatIsNotUtf8IsMendedAndItsFieldNamed)
{
    ASSERT_TRUE(LogIn());
    proto::SGetProfile fetched;
    // The # holds the place of the bad byte until the message is serialised. Swapping one byte for
    // one afterwards keeps the length stored in front of the string right, and 0xFF occurs nowhere
    // in valid UTF-8.
    fetched.mutable_profile()->set_json(R"({"name": "Ma#low"})");
    std::string bytes = fetched.SerializeAsString();
    std::ranges::replace(bytes, '#', '\xFF');
    const ScriptedPeer peer{[&](Connection& client) {
        client.ReadRequest();
        client.Write(ScriptedPeer::Response(200, kFine, RC4::Encrypt(serverOptions.secret, bytes)));
    }};
    RestartAgainst(peer.Url());
    std::vector<std::string> warnings;
    // SetHandler returns the handler it replaces, which is put back at the end of the scope even
    // if an assertion fails. As warnings is declared earlier, it outlives the handler that writes
    // to it.
    const ScopeExit restore{[usual = Log::SetHandler([&](LogLevel level, std::string_view line) {
                                 if (level == LogLevel::Warning)
                                     warnings.emplace_back(line);
                             })] { Log::SetHandler(usual); }};
    const auto outcome = Exchange(proto::CGetProfile{});
    // One replacement character takes the place of the one bad byte, and the text around it is
    // kept.
    EXPECT_EQ(outcome.reply.value().profile().json(), "{\"name\": \"Ma\uFFFDlow\"}");
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("SGetProfile.profile.json")));
}

TEST_F(APIManagerTest, AnUploadThatTheServerDiedOnIsMadeAgain)
{
    ASSERT_TRUE(LogIn());
    // This change is what has to reach the server in the end.
    StorageManager::Instance().GetStorage<StorageCommon>()->name = "Marlow";
    {
        // Reads the request and then lets the connection go without a reply. The inner scope
        // removes this peer before the real server starts.
        const ScriptedPeer dying{[](Connection& client) { client.ReadRequest(); }};
        RestartAgainst(dying.Url());
        RunSeconds(35);
        // Without an answer the acknowledged version must stay behind the local one; that gap
        // shows that the change is still to be uploaded.
        EXPECT_LT(StorageManager::Instance().RemoteVersionACK(), StorageManager::Instance().LocalVersion());
    }
    StartServer();
    StartDevice();
    RunSeconds(35);

    proto::CGetProfile stale;
    // The reply to this highest possible version carries the stored json, which shows what the
    // server really holds.
    stale.set_old_version(~0ull);
    EXPECT_THAT(Exchange(stale).reply.value().profile().json(), HasSubstr("Marlow"));
}

TEST_F(APIManagerTest, RefusesWhatCannotBeSent)
{
    // This test does not log in: the heartbeat is refused for that, while the request for the
    // configuration needs no login.
    EXPECT_EQ(Exchange(proto::CHeartBeat{}).message, "not login");
    EXPECT_EQ(Exchange(proto::CGetConfig{}).code, ErrorCode::Success);
    EXPECT_EQ(Exchange(proto::CCheckVerify{}).code, ErrorCode::ApiNotExistsError);

    // Stays empty unless the callback runs inside Send itself, since no frame is run before the
    // check.
    std::optional<ErrorCode> atOnce;
    // The reply type does not belong to the request, which is refused as a wrong parameter before
    // anything is sent.
    APIManager::Instance().Send<proto::CGetProfile, proto::SLogin>(
        {}, {}, [&](ErrorCode code, const std::string&, const proto::SLogin*) { atOnce = code; });
    EXPECT_EQ(atOnce, ErrorCode::ParameterError);

    // From here on the network counts as unreachable, so the request that succeeded above now
    // fails.
    restore.Set(Reachability::IsReachable, Reachability::Assume, false);
    EXPECT_EQ(Exchange(proto::CGetConfig{}).code, ErrorCode::NetworkError);
}

TEST_F(APIManagerTest, DeliversOneResponseAndOneErrorAFrameEvenWhenOneThrows)
{
    std::string calls;
    const proto::CGetConfig typed;
    const proto::Message& untyped = typed;
    APIManager& api = APIManager::Instance();
    api.Send(typed, [&](const proto::SGetConfig&) {
        calls += "a";
        throw std::runtime_error{"a faulty caller"};
    });
    api.Send(untyped, [&](const proto::Message&) { calls += "b"; });
    api.Send<proto::CGetConfig, proto::Message>(typed, [&](const proto::Message&) { calls += "c"; });
    // Refused for want of a login, which supplies the one error among three responses.
    api.Send(proto::CHeartBeat{}, {}, [&](auto&&...) { calls += "!"; });
    // Announces the exception thrown by the first callback, so that it is not held against the
    // test.
    ExpectFaults(1);

    // The first frame brings response a and the error, the second b, the third c, and the fourth
    // nothing. The exception from a holds up neither the error of its own frame nor the responses
    // after it.
    for (int frame = 0; frame < 4; ++frame) {
        calls += "|";
        RunFrames();
    }
    EXPECT_EQ(calls, "|a!|b|c|");
}

TEST_F(APIManagerTest, LearnsTheServersTime)
{
    // One hour in milliseconds.
    constexpr std::int64_t kAhead = 3'600'000;
    StopServer();
    serverOptions.clock = [] { return Time::UtcMillis() + kAhead; };
    StartServer();
    // Before a login nothing is known of the server's clock, so the device's own time is returned.
    EXPECT_EQ(APIManager::Instance().GetServerTime(), std::uint64_t(Time::UtcMillis()));
    ASSERT_TRUE(LogIn());
    EXPECT_NEAR(double(APIManager::Instance().GetServerTime() - Time::UtcMillis()), kAhead, 100);
}

TEST_F(APIManagerTest, AHeartbeatWithoutATimeOrPastTheCalendarLeavesTheClockAlone)
{
    const struct {
        const char* what;
        std::int64_t clock;
    } kCases[] = {
        {"no time", 0},
        {"a millisecond past the year 9999", 253'402'300'800'000},
        {"the latest time the wire can give", std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& [what, clock] : kCases) {
        SCOPED_TRACE(what);
        StopServer();
        serverOptions.clock = [clock] { return clock; };
        StartServer();
        ASSERT_TRUE(LogIn());
        // Time enough after the login for a heartbeat to bring the clock's value to the client.
        RunSeconds(31);
        // The subtraction is done unsigned and wraps if the server's time is the smaller. The cast
        // turns that back into a small negative number, such as -3 for 5 - 8.
        const auto offset = static_cast<std::int64_t>(APIManager::Instance().GetServerTime() - Time::UtcMillis());
        EXPECT_NEAR(double(offset), 0, 100);
    }
}

TEST_F(APIManagerTest, AnotherServerIsReachableWhileItAnswers)
{
    // Atomic because the test flips it while the peer's callback may be reading it.
    std::atomic<bool> answering = false;
    const ScriptedPeer peer{[&](Connection& client) {
        client.ReadRequest();
        // A 404 is still an answer and counts as reachable; an empty reply does not.
        client.Write(answering ? ScriptedPeer::Response(404) : "");
    }};
    const ServerLink link{ServerChoice{.url = peer.Url()}};
    // Nothing is known directly after the link is made, so the first verdict has to be awaited
    // before it can be checked.
    EXPECT_FALSE(Reachability::IsDecided());
    RunUntil(Reachability::IsDecided);
    EXPECT_FALSE(APIManager::Instance().HasNetwork());
    answering = true;
    RunUntil(Reachability::IsReachable);
    answering = false;
    // Losing the server must be noticed as well, with no request made by the test.
    RunUntil([] { return !Reachability::IsReachable(); });
}

} // namespace
} // namespace lorimel
