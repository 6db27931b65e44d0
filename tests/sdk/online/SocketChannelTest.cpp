/*
 * Runs the client's socket.io channel against scripted peers and real Node servers, checking
 * requests, pushes, reconnection and the limits on what a server may send. Most tests write the
 * server's side as a ScriptedPeer handler, restart the client against its address, call
 * InitWebsocket and then run frames until an event, push or log line appears. Two kinds of time
 * are involved: sockets need real time, while time-outs, pings and retries follow the test's
 * clock. Poll therefore runs frames without moving the clock, and RunPacedUntil moves both.
 * Counters that handlers share with the test are atomic.
 */
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/host/Application.h"
#include "engine/http/PeerLimits.h"
#include "engine/http/WebSocket.h"
#include "engine/time/Time.h"
#include "protocol/Body.h"
#include "protocol/RC4.h"
#include "protocol/root.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/account/AccountManager.h"
#include "support/EventLog.h"
#include "support/NodePeer.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <limits>

namespace lorimel {
namespace {

using namespace std::chrono_literals;
using Connection = ScriptedPeer::Connection;

// Marks the place in a packet's JSON where a binary attachment belongs, num being its index. The
// packet's prefix says how many attachments follow, so 451- is a binary event with one.
const std::string kPlaceholder = R"({"_placeholder":true,"num":0})";
// The leading 0 marks the packet that opens an engine.io session. Its timings are in milliseconds,
// so this server asks for a ping every 25 seconds and allows 5 for the answer.
const std::string kUsualGreeting = R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":5000})";

class SocketChannelTest : public OnlineTest {
protected:
    // Uses EXPECT_TRUE because the ASSERT macros return from the function and so cannot be used in
    // a constructor.
    SocketChannelTest()
    {
        EXPECT_TRUE(LogIn());
        ConfigurationController::Instance().Socket_IO_Enabled = true;
    }

    // The configuration is a singleton that outlives the fixture, so a setting left on would reach
    // whichever test runs next in the process.
    ~SocketChannelTest() override { ConfigurationController::Instance().Socket_IO_Enabled = false; }

    static APIManager& Api() { return APIManager::Instance(); }

    /// Gives the request that opened the connection.
    static std::string Greet(Connection& client)
    {
        const std::string request = client.ReadRequest();
        Welcome(client, request);
        return request;
    }

    // Separate from Greet for handlers that have to look at the request before deciding how to
    // answer. The order is fixed by the protocol: the HTTP upgrade, then the opening packet, then
    // 40, which tells the client that it is connected.
    static void Welcome(Connection& client, const std::string& request, const std::string& greeting = kUsualGreeting)
    {
        client.AcceptWebSocket(request);
        client.WriteMessage(greeting);
        client.WriteMessage("40");
    }

    // The first byte has the value 4, not the character 4, as the packet type of a binary frame is
    // a raw byte. The text packet that announces the attachment has to be written before it.
    void Attach(Connection& client, const proto::Message& message, bool mayGzip = false) const
    {
        client.WriteMessage('\4' + proto::Body::Seal(message, serverOptions.secret, mayGzip).bytes, true);
    }

    /// A push of the server's time, whole.
    void PushTime(Connection& client, std::uint64_t timestamp) const
    {
        proto::SHeartBeat pushed;
        pushed.set_timestamp(timestamp);
        client.WriteMessage(R"(451-["/push","SHeartBeat",)" + kPlaceholder + "]");
        Attach(client, pushed);
    }

    /// Gathers the lines that the socket channel logs.
    Log::Handler CollectLog(std::vector<std::string>& lines)
    {
        // Returns the handler that was in place, which the caller must set again before the list
        // goes out of scope, since the new handler holds a reference to it.
        return Log::SetHandler([&lines](LogLevel, std::string_view line) {
            // The channel's own lines, and any other that speaks of the socket.
            if (line.find("socket") != std::string_view::npos)
                lines.emplace_back(line);
        });
    }

    /// Nothing waits for a socket, so frames run while the clock stands still.
    static void Poll(const std::function<bool()>& done)
    {
        // The limit is in real time because the test's clock does not move here. Running out
        // throws, which ends the whole test, whereas a failed ASSERT would only leave this
        // function.
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error{"what the test waits for does not happen"};
            FrameLoop::Step(0);
            std::this_thread::sleep_for(1ms);
        }
    }

    void Connect(const ScriptedPeer& peer)
    {
        // Returns once the channel is connected. Tests that register listeners or event logs
        // before the connection, or expect it to fail, go through these steps themselves.
        RestartAgainst(peer.Url());
        Api().InitWebsocket();
        Poll([] { return Api().WebsocketConnted(); });
    }

    /// Runs frames, each a sixtieth of a second of the clock, a little apart in real time, so that the connections
    /// that they make have time to happen before a deadline on the clock.
    void RunPacedUntil(const std::function<bool()>& done)
    {
        // At a sixtieth of a second each, 3600 frames make one minute of the clock. With the pause
        // after each frame they take at least 7.2 seconds of real time.
        constexpr int kMostFrames = 3600;
        for (int frames = 0; !done(); ++frames) {
            if (frames == kMostFrames)
                throw std::runtime_error{"what the test waits for does not happen in a minute"};
            RunFrames(1);
            std::this_thread::sleep_for(2ms);
        }
    }

    // Written as hexadecimal so that arbitrary bytes can be passed to the Node script as a text
    // argument. The bytes are read as unsigned, since a negative char would not format as two
    // digits.
    std::string Sealed(const proto::Message& message) const
    {
        std::string hex;
        for (const unsigned char byte : proto::Body::Seal(message, serverOptions.secret, false).bytes)
            hex += fmt::format("{:02x}", byte);
        return hex;
    }

    // Turns the two callbacks into one return value. The clock stands still meanwhile, so a server
    // that never answers ends in Poll's exception.
    static Outcome<proto::SGetConfig> AskForConfig()
    {
        proto::CGetConfig request;
        request.set_route("wanted");
        std::optional<Outcome<proto::SGetConfig>> outcome;
        Api().Send(
            request, [&](const proto::SGetConfig& reply) { outcome = {.reply = reply}; },
            [&](ErrorCode code, const std::string& message, const auto*) { outcome = {code, message}; });
        Poll([&] { return outcome.has_value(); });
        return *outcome;
    }
};

// Each request carries an id that its acknowledgement repeats. The ids count from 0, so the four
// calls of AskForConfig are answered by packets ending in 0, 1, 2 and 3.
TEST_F(SocketChannelTest, RequestsAreEventsAnsweredByAcknowledgements)
{
    // Two thousand equal characters compress well, which gives gzip something to do when this
    // reply is attached with compression allowed.
    proto::SGetConfig reply;
    reply.mutable_config()->set_json(std::string(2000, 'x'));
    const std::string token = AccountManager::Instance().Token();
    const ScriptedPeer peer{[&](Connection& client) {
        EXPECT_THAT(Greet(client), testing::StartsWith("GET /socket.io/?EIO=3&transport=websocket&x-token=" + token +
                                                       "&x-type=protobuf&x-encrypted=true&x-accept-gzip=1 "));
        EXPECT_EQ(client.ReadMessage(), R"(451-0["CGetConfig",)" + kPlaceholder + ",false]");
        // Drops the type byte in front of the attachment before decrypting it. The text packet was
        // read just before, as the client sends it first.
        const auto request = proto::Body{client.ReadMessage().substr(1)}.Open("CGetConfig", serverOptions.secret);
        EXPECT_EQ(static_cast<proto::CGetConfig&>(*request).route(), "wanted");
        client.WriteMessage(R"(461-0[0,"ok",)" + kPlaceholder + ",true]");
        Attach(client, reply, true);

        // The answers try a code given as a string, an empty list and a plain error. A request is
        // two messages, the text and its attachment, so both are read before the answer is
        // written.
        for (const char* answer : {R"(431["-1","negative"])", R"(432[])", R"(433[16,"expired"])"}) {
            client.ReadMessage();
            client.ReadMessage();
            client.WriteMessage(answer);
        }
        client.WaitForHangUp();
    }};
    Connect(peer);
    EXPECT_EQ(AskForConfig().reply.value().config().json(), reply.config().json());
    EXPECT_EQ(AskForConfig().code, ErrorCode{-1});
    EXPECT_EQ(AskForConfig().code, ErrorCode::UnknownError);
    EXPECT_EQ(AskForConfig().message, "expired");
    EXPECT_FALSE(Api().HasLogin());
}

// The server waits for enough pings to outlast the request. If the time-out were 30 seconds and
// the longest interval 25, it would need 1 + 1 = 2 pings, and so answer after about 50 seconds.
TEST_F(SocketChannelTest, ALateAcknowledgementIsDroppedAndOnlyWantedPushesArrive)
{
    // Answered after the ping that follows the time-out.
    const int pongsBeforeTheAnswer = static_cast<int>(ConfigurationController::Instance().APIServerTimeout() /
                                                      peer_limits::kMaxPingIntervalSeconds) +
                                     1;
    const ScriptedPeer peer{[&](Connection& client) {
        Greet(client);
        // It keeps the connection alive while it lets the request wait past its time-out.
        int pongs = 0;
        // The request itself also arrives here and is ignored; only a 2, a ping, is answered with
        // a 3. An empty message means that the connection is gone and ends the wait.
        for (std::string message; pongs < pongsBeforeTheAnswer && !(message = client.ReadMessage()).empty();) {
            if (message == "2") {
                client.WriteMessage("3");
                ++pongs;
            }
        }
        // Messages arrive in the order they are written. The wanted push comes last, so once it is
        // heard, the late answer, the broken JSON and the push without a listener have all been
        // dealt with.
        client.WriteMessage(R"(430[0,"ok"])");
        client.WriteMessage("42[not json");
        client.WriteMessage(R"(42["/push","SListMail"])");
        proto::SHeartBeat pushed;
        pushed.set_timestamp(7);
        client.WriteMessage(R"(451-["/push","SHeartBeat",)" + kPlaceholder + "]");
        Attach(client, pushed);
        client.WaitForHangUp();
    }};
    Connect(peer);

    std::vector<std::string> heard;
    // The second registration for the same message type takes the place of this one, so its text
    // must not appear in the list.
    Api().OnPush<proto::SHeartBeat>([&](const auto&) { heard.push_back("the replaced listener"); });
    Api().OnPush<proto::SHeartBeat>([&](const auto& pushed) { heard.push_back(std::to_string(pushed.timestamp())); });
    Api().Send(
        proto::CListMail{}, [&](const auto&) { heard.push_back("the late reply"); },
        [&](ErrorCode, const std::string& message, const auto*) { heard.push_back(message); });
    // A second at a time, each with a moment in which the pong can come.
    for (double waited = 0; waited < pongsBeforeTheAnswer * peer_limits::kMaxPingIntervalSeconds + 1; ++waited) {
        RunSeconds(1);
        for (const auto until = std::chrono::steady_clock::now() + 10ms; std::chrono::steady_clock::now() < until;)
            FrameLoop::Step(0);
    }
    Poll([&] { return heard.size() >= 2; });
    EXPECT_THAT(heard, testing::ElementsAre("websocket timeout", "7"));
}

// Three losses follow one another: the server hangs up after greeting, the client closes the
// connection, and a ping goes unanswered. Each is followed by a new connection, which makes four
// connections and three disconnections.
TEST_F(SocketChannelTest, PingsAndReconnectsAfterEveryKindOfLoss)
{
    std::atomic<int> pings = 0;
    std::atomic<int> connections = 0;
    const ScriptedPeer peer{[&](Connection& client) {
        const bool isFirst = ++connections == 1;
        Greet(client);
        // On the first connection the loop is skipped, so the handler returns and the connection
        // ends. Later ones stay open and count pings without ever answering them.
        for (std::string message; !isFirst && !(message = client.ReadMessage()).empty();)
            pings += message == "2";
    }};
    const EventLog<SocketIOConnected> connected;
    const EventLog<SocketIODisconnected> disconnected;
    RestartAgainst(peer.Url());
    Api().InitWebsocket();
    Poll([&] { return connected.events.size() == 2; });

    Api().CloseWebsocket();
    Poll([&] { return connected.events.size() == 3; });

    // It asks for a ping every 25 seconds, and is pinged more often, by the client's own bound.
    clock->Advance(peer_limits::kMaxPingIntervalSeconds + 0.5);
    Poll([&] { return pings == 1; });
    // The ping must have been seen before the clock moves again, because the wait for its answer
    // only begins with it.
    clock->Advance(peer_limits::kMaxPingTimeoutSeconds);
    Poll([&] { return connected.events.size() == 4; });
    EXPECT_EQ(disconnected.events.size(), 3u);
}

TEST_F(SocketChannelTest, WaitsForTheSettingAndTriesEveryTenSeconds)
{
    std::atomic<int> connections = 0;
    const ScriptedPeer peer{[&](Connection& client) {
        ++connections;
        Greet(client);
        client.WaitForHangUp();
    }};
    RestartAgainst(peer.Url());
    ConfigurationController::Instance().Socket_IO_Enabled = false;
    Api().InitWebsocket();
    // Eleven seconds take in at least one of the ten-second tries, so the channel has had its
    // chance to connect and left it because the setting is off.
    RunSeconds(11);
    EXPECT_EQ(connections, 0);
    ConfigurationController::Instance().Socket_IO_Enabled = true;
    // The next try is at most ten seconds away. Poll then gives the socket the real time it needs
    // to complete the connection.
    RunSeconds(10);
    Poll([] { return Api().WebsocketConnted(); });
}

TEST_F(SocketChannelTest, AServerThatDropsTheClientAtOnceIsTriedAgainAfterGrowingWaits)
{
    std::atomic<std::size_t> accepted = 0;
    const ScriptedPeer peer{[&](Connection& client) {
        const std::string request = client.ReadRequest();
        // The probe of whether the network is reachable comes too.
        if (!request.starts_with("GET /socket.io/")) {
            client.Write(ScriptedPeer::Response(200));
            return;
        }
        // Counted before the greeting, so that accepted exceeds the number of disconnections for
        // as long as a connection is in progress, which is what keeps the clock still in the loop
        // below.
        ++accepted;
        Welcome(client, request);
    }};
    const EventLog<SocketIODisconnected> disconnected;
    RestartAgainst(peer.Url());
    Api().InitWebsocket();

    // The clock stands still while a connection is made and dropped, and for a moment after, in which one made at
    // once would come; so that it measures only the waits of the channel.
    std::vector<double> madeAt;
    std::size_t heldAfter = 0;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    // Each pass does one of three things. While a connection is in progress, frames run without
    // the clock; after a new loss, they do so for 50 ms of real time; otherwise the clock moves by
    // one frame. The times noted in madeAt thus contain the channel's own waits and not the speed
    // of the machine.
    while (madeAt.size() < 8) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        while (madeAt.size() < accepted)
            madeAt.push_back(Time::RealNow());
        if (accepted > disconnected.events.size()) {
            FrameLoop::Step(0);
            std::this_thread::sleep_for(1ms);
        } else if (heldAfter < disconnected.events.size()) {
            heldAfter = disconnected.events.size();
            for (const auto until = std::chrono::steady_clock::now() + 50ms; std::chrono::steady_clock::now() < until;)
                FrameLoop::Step(0);
        } else {
            RunFrames(1);
            std::this_thread::sleep_for(1ms);
        }
    }
    std::vector<double> waits;
    for (std::size_t index = 1; index < madeAt.size(); ++index)
        waits.push_back(madeAt[index] - madeAt[index - 1]);
    EXPECT_LT(waits.front(), 0.5) << "the first loss is made good at once";
    for (std::size_t index = 1; index < waits.size(); ++index) {
        // The waits after the first are 1, 2, 4 and 8 seconds, and then 10 and 10, as 16 and 32
        // are cut to the longest wait.
        const double expected = std::min(std::pow(2.0, static_cast<double>(index) - 1), 10.0);
        EXPECT_NEAR(waits[index], expected, 0.5) << index;
    }
    // The connections come at about 0, 0, 1, 3 and 7 seconds, so four of them fall within the
    // first five.
    EXPECT_EQ(std::ranges::count_if(madeAt, [&](double at) { return at - madeAt.front() < 5; }), 4);
}

// The server script gets the login token to expect and both messages already sealed, so it can
// answer without knowing protobuf or the encryption.
TEST_F(SocketChannelTest, SpeaksToRealServersOfThreeMajorVersions)
{
    if (const auto missing = NodePeer::Missing())
        GTEST_SKIP() << *missing;
    proto::SGetConfig reply;
    reply.mutable_config()->set_json(R"({"from": "a real server"})");
    proto::SHeartBeat pushed;
    pushed.set_timestamp(42);
    const std::string token = AccountManager::Instance().Token();
    for (const char* major : {"2", "3", "4"}) {
        SCOPED_TRACE(major);
        const NodePeer server{"socket-server.js", {major, "compatible", token, Sealed(reply), Sealed(pushed)}};
        RestartAgainst(server.Url());
        std::vector<std::uint64_t> heard;
        // Registered before the connection is made, so that a push sent as soon as the client
        // connects finds its listener.
        Api().OnPush<proto::SHeartBeat>([&](const auto& message) { heard.push_back(message.timestamp()); });
        Api().InitWebsocket();
        Poll([] { return Api().WebsocketConnted(); });
        EXPECT_EQ(AskForConfig().reply.value().config().json(), reply.config().json());
        Poll([&] { return !heard.empty(); });
        EXPECT_THAT(heard, testing::ElementsAre(42));
    }
}

TEST_F(SocketChannelTest, SaysOnceWhyARealServerWillNotConnect)
{
    if (const auto missing = NodePeer::Missing())
        GTEST_SKIP() << *missing;
    const std::string token = AccountManager::Instance().Token();
    // Covers servers that do not accept the client's revision of the protocol and servers that
    // refuse its token. The first two rows fail in different ways but must lead to the same
    // explanation.
    const struct {
        const char* major;
        const char* mode;
        std::string token;
        const char* reason;
    } kCases[] = {
        // Silent, until the client's own deadline.
        {"3", "default", token, "the server speaks a newer protocol"},
        // An answer that is not a socket.io one.
        {"4", "default", token, "the server speaks a newer protocol"},
        {"2", "compatible", "a token it does not know", "the server refused the connection: unknown token"},
        {"4", "compatible", "a token it does not know", "the server refused the connection: unknown token"},
    };
    for (const auto& [major, mode, serverToken, reason] : kCases) {
        SCOPED_TRACE(fmt::format("{} {} {}", major, mode, serverToken));
        const NodePeer server{"socket-server.js", {major, mode, serverToken, "", ""}};
        RestartAgainst(server.Url());
        std::vector<std::string> logged;
        const ScopeExit restore{[usual = Log::SetHandler([&](LogLevel, std::string_view line) {
                                     if (line.find("socket channel") != std::string_view::npos)
                                         logged.emplace_back(line);
                                 })] { Log::SetHandler(usual); }};
        const EventLog<SocketIOError> errors;
        Api().InitWebsocket();
        // Two attempts, the second made ten seconds after the first failed.
        for (std::size_t attempts = 1; attempts <= 2; ++attempts)
            RunPacedUntil([&] { return errors.events.size() >= attempts; });
        EXPECT_EQ(errors.events.front().reason, reason);
        EXPECT_EQ(errors.events.back().reason, reason);
        // Two attempts failed for the same reason, yet the log has one line, so a server that
        // stays incompatible does not fill it. Each failure still raises its own event.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged.front(), testing::HasSubstr(reason));
        // The login token is part of the address the client connects to, so an explanation that
        // quoted the address would put the token in the log.
        EXPECT_THAT(logged.front(), testing::Not(testing::HasSubstr(token)));
    }
}

// Returning from the handler right after the request ends the connection. No attempt to learn the
// server's revision succeeds either, so the general reason is the one reported.
TEST_F(SocketChannelTest, AServerThatHangsUpBeforeGreetingIsSaidToHaveClosedTheConnection)
{
    // It hangs up on the question of which revision it speaks as well.
    const ScriptedPeer peer{[](Connection& client) { client.ReadRequest(); }};
    RestartAgainst(peer.Url());
    const EventLog<SocketIOError> errors;
    Api().InitWebsocket();
    Poll([&] { return !errors.events.empty(); });
    EXPECT_EQ(errors.events.front().reason, "the server closed the connection");
}

TEST_F(SocketChannelTest, AnUntrustedCertificateIsRefused)
{
    // Carries the result of the TLS handshake from the handler to the test, where get() waits for
    // it. A promise can be set only once, which suits the single connection made here, as a bare
    // WebSocket is used instead of the channel.
    std::promise<bool> accepted;
    const ScriptedPeer peer{[&](Connection& client) { accepted.set_value(client.OfferUntrustedTls()); }};
    WebSocket socket{peer.Url("wss")};
    std::vector<WebSocket::Event> events;
    // Assigns within the condition, so the batch of events that ends the wait is the one examined
    // afterwards.
    Poll([&] { return !(events = socket.Poll()).empty(); });
    EXPECT_EQ(events.front().kind, WebSocket::Event::Kind::Failed);
    EXPECT_THAT(events.front().data, testing::HasSubstr("certificate verify failed"));
    EXPECT_FALSE(accepted.get_future().get());
}

TEST_F(SocketChannelTest, AServerPastABoundIsDroppedAndTheChannelComesBack)
{
    const std::string megabyte(std::size_t{1} << 20, 'x');
    // One byte over the limit, counting the type byte in front.
    const std::string overLongMessage = '\4' + std::string(peer_limits::kMaxSocketPacketBytes, 'x');
    // Two of these break the limit and one does not: each has 8421378 bytes, so together they make
    // 16842756, which is 4 more than the 16842752 allowed.
    const std::string halfOfTooLong = '\4' + std::string(peer_limits::kMaxSocketPacketBytes / 2 + 1, 'x');
    // In each row the server misbehaves on its first connection only. The client must drop it,
    // give the expected reason and then connect again to a server that now behaves.
    const struct {
        const char* what;
        /// None when the server misbehaves in its answer to the request for a WebSocket.
        std::string greeting;
        /// Game time that goes by, after the connection, before the channel is looked at.
        double silentSeconds;
        std::function<void(Connection&)> misbehave;
        const char* reason;
    } kCases[] = {
        {"attachments past the bound", kUsualGreeting, 0,
         [&](Connection& client) {
             // After the type digits 45 the packet announces 1000000 attachments, and 64 MiB of
             // them follow. The reason expected is the announced number, not the size of what
             // arrives.
             client.WriteMessage(R"(451000000-["/push","SHeartBeat",)" + kPlaceholder + "]");
             for (int frames = 0; frames < 64; ++frames)
                 client.WriteMessage('\4' + megabyte, true);
         },
         "the server announced 1000000 attachments to a packet, more than the 16 allowed"},
        {"attachments past any number", kUsualGreeting, 0,
         [](Connection& client) {
             // The count has more digits than a 64-bit integer can hold, so it tests the reading
             // of the number as well as the comparison with the limit.
             client.WriteMessage(R"(4599999999999999999999999-["/push","SHeartBeat",)" + kPlaceholder + "]");
         },
         "more than the 16 allowed"},
        {"a message past the bound", kUsualGreeting, 0,
         [&](Connection& client) { client.WriteMessage(overLongMessage, true); },
         "the server sent a message longer than the 16842752 bytes allowed"},
        {"attachments together past the bound", kUsualGreeting, 0,
         [&](Connection& client) {
             // Two attachments are within the allowed number and each is within the allowed size,
             // which leaves their sum as the only thing wrong.
             client.WriteMessage(R"(452-["/push","SHeartBeat",)" + kPlaceholder + "]");
             client.WriteMessage(halfOfTooLong, true);
             client.WriteMessage(halfOfTooLong, true);
         },
         "the server sent a packet longer than the 16842752 bytes allowed"},
        {"pushes faster than the game takes them", kUsualGreeting, 0,
         [this](Connection& client) {
             // The server writes without waiting for the game, and twice the number that may wait
             // is meant to outrun the frames that deliver them.
             for (std::size_t pushes = 0; pushes < 2 * peer_limits::kMaxWaitingPushes; ++pushes)
                 PushTime(client, 1);
         },
         "the server pushes faster than the game takes its pushes"},
        {"ping timings past any wait, then silence", R"(0{"sid":"a","pingInterval":1e15,"pingTimeout":1e15})",
         peer_limits::kMaxPingIntervalSeconds + peer_limits::kMaxPingTimeoutSeconds + 1, [](Connection&) {},
         "the server stopped answering"},
        {"a greeting without timings", R"(0{"sid":"a"})", 0, [](Connection&) {},
         "the server's greeting does not say how often to ping it"},
        {"a greeting that is not JSON", "0{", 0, [](Connection&) {},
         "the server's greeting does not say how often to ping it"},
        {"a header line of 64 MiB in the answer to the request for a WebSocket", "", 0,
         [](Connection& client) {
             // The header line has no end, so the client must give up while still reading the
             // answer, before there is a WebSocket at all.
             client.Write("HTTP/1.1 101 Switching Protocols\r\nx-long: " + std::string(std::size_t{64} << 20, 'x'));
         },
         "the server's answer to the request for a WebSocket is longer than allowed"},
    };
    for (const auto& [what, greeting, silentSeconds, misbehave, reason] : kCases) {
        SCOPED_TRACE(what);
        std::atomic<int> connections = 0;
        const ScriptedPeer peer{[&](Connection& client) {
            const std::string request = client.ReadRequest();
            // The probe of the network, and the question of which revision the server speaks.
            if (!request.starts_with("GET /socket.io/?EIO=3&transport=websocket")) {
                client.Write(ScriptedPeer::Response(404));
                return;
            }
            // Only socket requests that pass the check above are counted, so the network probe and
            // the revision question cannot pass for the first connection or for the reconnection.
            const bool isFirst = ++connections == 1;
            if (isFirst && greeting.empty())
                return misbehave(client);
            Welcome(client, request, isFirst ? greeting : kUsualGreeting);
            if (isFirst)
                misbehave(client);
            client.WaitForHangUp();
        }};
        RestartAgainst(peer.Url());
        std::vector<std::string> logged;
        const ScopeExit restoreLog{[usual = CollectLog(logged)] { Log::SetHandler(usual); }};
        const EventLog<SocketIOError> errors;
        std::size_t pushes = 0;
        Api().OnPush<proto::SHeartBeat>([&](const auto&) { ++pushes; });
        Api().InitWebsocket();
        // Either outcome will do, as some rows fail before the channel counts as connected. Only
        // then does the clock jump, so the silence falls after the connection and not during it.
        Poll([&] { return connections == 1 && (Api().WebsocketConnted() || !errors.events.empty()); });
        clock->Advance(silentSeconds);
        // Reconnecting may involve a wait on the clock, which Poll would never let pass.
        RunPacedUntil([&] { return connections == 2 && Api().WebsocketConnted(); });

        ASSERT_FALSE(errors.events.empty());
        EXPECT_THAT(errors.events.front().reason, testing::HasSubstr(reason));
        EXPECT_EQ(
            std::ranges::count_if(logged, [&](const std::string& line) { return line.find(reason) != line.npos; }), 1);
        // Some of the flood may be delivered before the connection is dropped, but not all of it.
        EXPECT_LT(pushes, 2 * peer_limits::kMaxWaitingPushes);
    }
}

TEST_F(SocketChannelTest, APushWithoutABodyThatCanBeReadIsLoggedAndDropped)
{
    // Encrypted with the right secret, so it is the content that cannot be read as a message and
    // not the encryption that fails.
    const std::string unreadable = RC4::Encrypt(serverOptions.secret, "\x0f\x0f");
    const struct {
        const char* what;
        // Each text is paired with whether it goes out as a binary frame, so that a row can send a
        // packet and its attachment.
        std::vector<std::pair<std::string, bool>> messages;
        const char* logged;
    } kCases[] = {
        {"no body", {{R"(42["/push","SHeartBeat"])", false}}, "a push of SHeartBeat came without its body"},
        {"a body in words",
         {{R"(42["/push","SHeartBeat","garbage"])", false}},
         "a push of SHeartBeat came without its body"},
        {"a placeholder for an attachment that is not there",
         {{R"(42["/push","SHeartBeat",)" + kPlaceholder + "]", false}},
         "a push of SHeartBeat came without its body"},
        {"garbage in the attachment",
         {{R"(451-["/push","SHeartBeat",)" + kPlaceholder + "]", false}, {'\4' + unreadable, true}},
         "a push of SHeartBeat cannot be read"},
    };
    for (const auto& [what, messages, expected] : kCases) {
        SCOPED_TRACE(what);
        const ScriptedPeer peer{[&](Connection& client) {
            Greet(client);
            for (const auto& [message, binary] : messages)
                client.WriteMessage(message, binary);
            // A good push on the same connection after the bad one. Hearing 7 shows that the bad
            // push was handled and that the channel carried on.
            PushTime(client, 7);
            client.WaitForHangUp();
        }};
        RestartAgainst(peer.Url());
        std::vector<std::string> logged;
        const ScopeExit restoreLog{[usual = CollectLog(logged)] { Log::SetHandler(usual); }};
        std::vector<std::uint64_t> heard;
        Api().OnPush<proto::SHeartBeat>([&](const auto& pushed) { heard.push_back(pushed.timestamp()); });
        Api().InitWebsocket();
        Poll([&] { return !heard.empty(); });
        // A few more frames give a second delivery or a further log line the chance to appear
        // before exact numbers are checked.
        RunFrames(3);
        EXPECT_THAT(heard, testing::ElementsAre(7));
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_THAT(logged.front(), testing::HasSubstr(expected));
        EXPECT_TRUE(Api().WebsocketConnted());
    }
}

// Pushes follow the same two rules as replies: a bad value outside a list drops the whole message,
// and a list that is too long is shortened. Neither costs the connection.
TEST_F(SocketChannelTest, APushIsHeldToTheBoundsOfAReply)
{
    proto::SListMail mailbox;
    for (int mail = 0; mail < 3000; ++mail)
        mailbox.add_mails()->set_mail_id(std::to_string(mail));
    proto::SGetProfile profile;
    profile.mutable_profile()->set_version(std::numeric_limits<std::uint64_t>::max());
    const ScriptedPeer peer{[&](Connection& client) {
        Greet(client);
        client.WriteMessage(R"(451-["/push","SGetProfile",)" + kPlaceholder + "]");
        Attach(client, profile);
        // Sent after the profile, so when the mailbox arrives the profile has already been judged
        // and its count of zero means something.
        client.WriteMessage(R"(451-["/push","SListMail",)" + kPlaceholder + "]");
        Attach(client, mailbox);
        client.WaitForHangUp();
    }};
    RestartAgainst(peer.Url());
    std::vector<std::string> logged;
    const ScopeExit restoreLog{[usual = CollectLog(logged)] { Log::SetHandler(usual); }};
    int profiles = 0;
    std::vector<int> mailboxes;
    Api().OnPush<proto::SGetProfile>([&](const auto&) { ++profiles; });
    Api().OnPush<proto::SListMail>([&](const auto& pushed) { mailboxes.push_back(pushed.mails_size()); });
    Api().InitWebsocket();
    Poll([&] { return !mailboxes.empty(); });
    RunFrames(3);

    EXPECT_EQ(profiles, 0);
    EXPECT_THAT(mailboxes, testing::ElementsAre(int(peer_limits::kMaxReplyEntries)));
    EXPECT_THAT(logged,
                testing::ElementsAre(testing::HasSubstr("a push of SGetProfile is dropped: Profile.version is past"),
                                     testing::HasSubstr("a push of SListMail is taken in part")));
    EXPECT_TRUE(Api().WebsocketConnted());
}

TEST_F(SocketChannelTest, AServerThatComplainsWithoutEndPutsNoMoreThanItsBoundInTheLog)
{
    // Where what the server says for the log is logged too.
    const ScopeExit asBefore{[was = Application::IsDevelopment()] { Application::SetDevelopment(was); }};
    Application::SetDevelopment(true);
    const ScriptedPeer peer{[&](Connection& client) {
        Greet(client);
        // Four messages a round make 400 in all, every one meant to be worth a log line in
        // development mode.
        for (int errors = 0; errors < 100; ++errors) {
            client.WriteMessage(fmt::format(R"(44"complaint {}")", errors));
            client.WriteMessage(R"(42["/push","SHeartBeat"])");
            client.WriteMessage(R"(42["/debug","a note for the log"])");
            client.WriteMessage(R"(42["/push","SNobodyListens","x"])");
        }
        PushTime(client, 7);
        client.WaitForHangUp();
    }};
    RestartAgainst(peer.Url());
    std::vector<std::string> logged;
    const ScopeExit restoreLog{[usual = CollectLog(logged)] { Log::SetHandler(usual); }};
    std::vector<std::uint64_t> heard;
    Api().OnPush<proto::SHeartBeat>([&](const auto& pushed) { heard.push_back(pushed.timestamp()); });
    Api().InitWebsocket();
    Poll([&] { return !heard.empty(); });
    EXPECT_THAT(heard, testing::ElementsAre(7));
    // The limit plus one: the extra line is the last, which says that the connection will add no
    // more. The push of 7 still arrives after it, so the limit quiets the log and not the channel.
    ASSERT_EQ(logged.size(), peer_limits::kMaxLogLinesPerConnection + 1);
    EXPECT_THAT(logged.front(), testing::HasSubstr("the server reports an error: complaint 0"));
    EXPECT_THAT(logged.back(), testing::HasSubstr("it adds no more"));
}

TEST_F(SocketChannelTest, RealServersAreHeldToTheBounds)
{
    if (const auto missing = NodePeer::Missing())
        GTEST_SKIP() << *missing;
    proto::SGetConfig reply;
    reply.mutable_config()->set_json(R"({"from": "a real server"})");
    proto::SHeartBeat pushed;
    pushed.set_timestamp(42);
    const std::string token = AccountManager::Instance().Token();
    for (const char* major : {"2", "3", "4"}) {
        SCOPED_TRACE(major);
        // Collected across all three servers of a version, so the final check also shows that the
        // one with distant pings caused no line at all.
        std::vector<std::string> logged;
        const ScopeExit restoreLog{[usual = CollectLog(logged)] { Log::SetHandler(usual); }};
        {
            // Dropped, and connected to again.
            const NodePeer server{"hostile-socket-server.js", {major, "many-attachments", token}};
            RestartAgainst(server.Url());
            const EventLog<SocketIOConnected> connected;
            const EventLog<SocketIOError> errors;
            Api().InitWebsocket();
            // A second connection proves that the client dropped the first and came back, since
            // the event is raised once for each.
            Poll([&] { return connected.events.size() >= 2; });
            EXPECT_EQ(errors.events.front().reason,
                      "the server announced 1000 attachments to a packet, more than the 16 allowed");
        }
        {
            // The list of heard pushes must contain only 42, so the push without a body never
            // reaches the listener while a proper one does.
            const NodePeer server{"hostile-socket-server.js", {major, "bodiless-push", token, Sealed(pushed)}};
            RestartAgainst(server.Url());
            std::vector<std::uint64_t> heard;
            Api().OnPush<proto::SHeartBeat>([&](const auto& message) { heard.push_back(message.timestamp()); });
            Api().InitWebsocket();
            Poll([&] { return !heard.empty(); });
            RunFrames(3);
            EXPECT_THAT(heard, testing::ElementsAre(42));
        }
        {
            // Pinged more often than it asks, it keeps the connection, past the time in which a silent one is dropped.
            const NodePeer server{"hostile-socket-server.js", {major, "far-pings", token, Sealed(reply)}};
            RestartAgainst(server.Url());
            const EventLog<SocketIODisconnected> disconnected;
            Api().InitWebsocket();
            Poll([] { return Api().WebsocketConnted(); });
            // Three times the longest ping interval goes by in steps of one second, each followed
            // by 20 ms of real time in which the server's answer can arrive. One large jump would
            // let the deadline pass before any answer could.
            for (int seconds = 0; seconds < 3 * peer_limits::kMaxPingIntervalSeconds; ++seconds) {
                RunSeconds(1);
                for (const auto until = std::chrono::steady_clock::now() + 20ms;
                     std::chrono::steady_clock::now() < until;)
                    FrameLoop::Step(0);
            }
            EXPECT_TRUE(Api().WebsocketConnted());
            EXPECT_TRUE(disconnected.events.empty());
            EXPECT_EQ(AskForConfig().reply.value().config().json(), reply.config().json());
        }
        EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("1000 attachments"),
                                                 testing::HasSubstr("a push of SHeartBeat came without its body")));
    }
}

} // namespace
} // namespace lorimel
