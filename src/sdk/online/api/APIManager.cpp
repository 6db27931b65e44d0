/*
 * Sends requests to the game server by socket or HTTP and hands the outcomes back on the update
 * loop. Each request becomes an ApiCall that runs as a routine, while finished callbacks wait in
 * three queues that OnUpdate works through. OnUpdate also drives the heartbeat, whose reply sets
 * the offset that GetServerTime adds to the local clock.
 */
#include "sdk/online/api/APIManager.h"

#include "analytics/BIManager.h"
#include "engine/http/PeerLimits.h"
#include "engine/http/Reachability.h"
#include "engine/time/Time.h"
#include "protocol/Wire.h"
#include "protocol/others.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/ApiCall.h"
#include "sdk/online/api/SocketChannel.h"

namespace lorimel {
namespace {

constexpr float kHeartBeatSeconds = 30;

void RunOldest(std::deque<std::function<void()>>& queue)
{
    if (queue.empty())
        return;
    // Taken off the queue before it runs, so a callback that throws is not run again on the next
    // frame.
    const auto callback = std::move(queue.front());
    queue.pop_front();
    try {
        callback();
    } catch (const std::exception& exception) {
        Faults::ReportCurrent();
        BIManager::Instance().SendException(exception);
    }
}

} // namespace

APIManager::APIManager() : socket_{std::make_unique<SocketChannel>(*this)} {}

APIManager::~APIManager() = default;

void APIManager::SendUntyped(const proto::Message& request, OnResponse<proto::Message> onResponse,
                             OnError<proto::Message> onError)
{
    StartRoutine(SendOverHttp(std::make_shared<ApiCall>(*this, request, std::move(onResponse), std::move(onError))));
}

bool APIManager::HasNetwork() const
{
    return Reachability::IsReachable();
}

bool APIManager::HasLogin() const
{
    return AccountManager::Instance().HasLogin();
}

LoginStatus APIManager::GetLoginStatus() const
{
    return AccountManager::Instance().GetLoginStatus();
}

void APIManager::Clear()
{
    AccountManager::Instance().Clear();
}

void APIManager::HeartBeat()
{
    const auto onTime = [this](const proto::SHeartBeat& reply) {
        // An empty reply would put the server's clock back to 1970, and one past the calendar would leave every
        // date that is reckoned from it unreadable.
        if (reply.timestamp() != 0 && reply.timestamp() <= peer_limits::kMaxServerClockMillis)
            serverTimeOffset_ = static_cast<std::int64_t>(reply.timestamp() - Time::UtcMillis());
    };
    // A failed heartbeat leaves the last offset in force.
    const auto onError = [](ErrorCode code, const std::string& message, const proto::SHeartBeat*) {
        DebugUtil::Log("heartbeat failed: {} {}", DisplayName(code), message);
    };
    Send(proto::CHeartBeat{}, onTime, onError);
}

std::uint64_t APIManager::GetServerTime() const
{
    // The offset is signed, as our clock may be ahead. If it read 10,000 when the server said
    // 9,400, the offset is -600, and at 10,100 this gives 9,500.
    return Time::UtcMillis() + serverTimeOffset_;
}

void APIManager::InitWebsocket()
{
    socket_->Open();
}

void APIManager::CloseWebsocket()
{
    socket_->Close();
}

bool APIManager::WebsocketConnted() const
{
    return socket_->IsConnected();
}

void APIManager::OnCreate()
{
    host_ = ConfigurationController::Instance().APIServerURL();
    secret_ = ConfigurationController::Instance().APIServerSecret();
    inited_ = true;
}

void APIManager::OnUpdate()
{
    heartBeatTimer_ += Time::Delta();
    if (heartBeatTimer_ > kHeartBeatSeconds) {
        heartBeatTimer_ = 0;
        HeartBeat();
    }
    // Comes before the queues, so whatever the socket adds to them now can still go out this
    // frame. Each queue then gives up one callback: five waiting responses take five frames.
    socket_->Update();
    RunOldest(pushCallbackQueue_);
    RunOldest(responseCallbackQueue_);
    RunOldest(errorCallbackQueue_);
}

void APIManager::SendByBestWay(const proto::Message& request, OnResponse<proto::Message> onResponse,
                               OnError<proto::Message> onError)
{
    const auto call = std::make_shared<ApiCall>(*this, request, std::move(onResponse), std::move(onError));
    // The channel is chosen once, at the moment of sending. A login goes over HTTP even while the
    // socket is connected.
    const bool overSocket = WebsocketConnted() && call->Name() != "CLogin";
    StartRoutine(overSocket ? socket_->Send(call) : SendOverHttp(call));
}

void APIManager::ListenForPush(const proto::Message& prototype, OnResponse<proto::Message> callback)
{
    // The type's name is the key. Adapt casts the pushed message without a check, so what is
    // delivered under this name must be of the prototype's type.
    socket_->ListenForPush(proto::NameOf(prototype), std::move(callback));
}

} // namespace lorimel
