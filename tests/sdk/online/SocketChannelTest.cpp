#include "engine/http/WebSocket.h"
#include "protocol/Body.h"
#include "protocol/root.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/account/AccountManager.h"
#include "support/EventLog.h"
#include "support/OnlineTest.h"
#include "support/ScriptedPeer.h"

#include <gmock/gmock.h>

#include <atomic>
#include <future>

namespace lorimel {
namespace {

using namespace std::chrono_literals;
using Connection = ScriptedPeer::Connection;

const std::string kPlaceholder = R"({"_placeholder":true,"num":0})";

class SocketChannelTest : public OnlineTest {
protected:
    SocketChannelTest()
    {
        EXPECT_TRUE(LogIn());
        ConfigurationController::Instance().Socket_IO_Enabled = true;
    }

    ~SocketChannelTest() override { ConfigurationController::Instance().Socket_IO_Enabled = false; }

    static APIManager& Api() { return APIManager::Instance(); }

    /// Gives the request that opened the connection.
    static std::string Greet(Connection& client)
    {
        const std::string request = client.ReadRequest();
        client.AcceptWebSocket(request);
        client.WriteMessage(R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":5000})");
        client.WriteMessage("40");
        return request;
    }

    void Attach(Connection& client, const proto::Message& message, bool mayGzip = false) const
    {
        client.WriteMessage('\4' + proto::Body::Seal(message, serverOptions.secret, mayGzip).bytes, true);
    }

    /// Nothing waits for a socket, so frames run while the clock stands still.
    static void Poll(const std::function<bool()>& done)
    {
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
        RestartAgainst(peer.Url());
        Api().InitWebsocket();
        Poll([] { return Api().WebsocketConnted(); });
    }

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

TEST_F(SocketChannelTest, RequestsAreEventsAnsweredByAcknowledgements)
{
    proto::SGetConfig reply;
    reply.mutable_config()->set_json(std::string(2000, 'x'));
    const std::string token = AccountManager::Instance().Token();
    const ScriptedPeer peer{[&](Connection& client) {
        EXPECT_THAT(Greet(client), testing::StartsWith("GET /socket.io/?EIO=3&transport=websocket&x-token=" + token +
                                                       "&x-type=protobuf&x-encrypted=true&x-accept-gzip=1 "));
        EXPECT_EQ(client.ReadMessage(), R"(451-0["CGetConfig",)" + kPlaceholder + ",false]");
        const auto request = proto::Body{client.ReadMessage().substr(1)}.Open("CGetConfig", serverOptions.secret);
        EXPECT_EQ(static_cast<proto::CGetConfig&>(*request).route(), "wanted");
        client.WriteMessage(R"(461-0[0,"ok",)" + kPlaceholder + ",true]");
        Attach(client, reply, true);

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

TEST_F(SocketChannelTest, ALateAcknowledgementIsDroppedAndOnlyWantedPushesArrive)
{
    std::promise<void> timedOut;
    const ScriptedPeer peer{[&](Connection& client) {
        Greet(client);
        timedOut.get_future().wait_for(30s);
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
    Api().OnPush<proto::SHeartBeat>([&](const auto&) { heard.push_back("the replaced listener"); });
    Api().OnPush<proto::SHeartBeat>([&](const auto& pushed) { heard.push_back(std::to_string(pushed.timestamp())); });
    Api().Send(
        proto::CListMail{}, [&](const auto&) { heard.push_back("the late reply"); },
        [&](ErrorCode, const std::string& message, const auto*) { heard.push_back(message); });
    RunSeconds(16);
    timedOut.set_value();
    Poll([&] { return heard.size() >= 2; });
    EXPECT_THAT(heard, testing::ElementsAre("websocket timeout", "7"));
}

TEST_F(SocketChannelTest, PingsAndReconnectsAfterEveryKindOfLoss)
{
    std::atomic<int> pings = 0;
    std::atomic<int> connections = 0;
    const ScriptedPeer peer{[&](Connection& client) {
        const bool isFirst = ++connections == 1;
        Greet(client);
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

    clock->Advance(26);
    Poll([&] { return pings == 1; });
    clock->Advance(5);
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
    RunSeconds(11);
    EXPECT_EQ(connections, 0);
    ConfigurationController::Instance().Socket_IO_Enabled = true;
    RunSeconds(10);
    Poll([] { return Api().WebsocketConnted(); });
}

TEST_F(SocketChannelTest, AnUntrustedCertificateIsRefused)
{
    std::promise<bool> accepted;
    const ScriptedPeer peer{[&](Connection& client) { accepted.set_value(client.OfferUntrustedTls()); }};
    WebSocket socket{peer.Url("wss")};
    std::vector<WebSocket::Event> events;
    Poll([&] { return !(events = socket.Poll()).empty(); });
    EXPECT_EQ(events.front().kind, WebSocket::Event::Kind::Failed);
    EXPECT_THAT(events.front().data, testing::HasSubstr("certificate verify failed"));
    EXPECT_FALSE(accepted.get_future().get());
}

} // namespace
} // namespace lorimel
