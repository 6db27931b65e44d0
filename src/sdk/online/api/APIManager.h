#pragma once

#include "protocol/Enums.h"
#include "sdk/core/Manager.h"
#include "sdk/online/account/LoginStatus.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace lorimel {

class SocketChannel;
class ApiCall;

/// The game server's client. A request ends in exactly one of its two callbacks, on a later frame and never by an
/// exception; at most one push, one response and one error are delivered in a frame.
class APIManager final : public Manager<APIManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.Network.API.APIManager";

    template <class Reply>
    using OnResponse = std::type_identity_t<std::function<void(const Reply&)>>;
    /// The reply is there only when the error came from the server.
    template <class Reply>
    using OnError = std::type_identity_t<std::function<void(ErrorCode, const std::string& message, const Reply*)>>;

    APIManager();
    ~APIManager() override;

    /// Goes over the socket channel while that is connected, else over HTTP. `Reply` follows from the request; it may
    /// also be `proto::Message`. Naming any other is the one error that is reported at once.
    template <class Request, class Reply = proto::ReplyTo<Request>>
    void Send(const Request& request, OnResponse<Reply> onResponse = {}, OnError<Reply> onError = {})
    {
        if constexpr (std::is_same_v<Reply, proto::ReplyTo<Request>> || std::is_same_v<Reply, proto::Message>)
            SendByBestWay(request, Adapt<Reply>(std::move(onResponse)), AdaptError<Reply>(std::move(onError)));
        else if (onError)
            onError(ErrorCode::ParameterError, "request and response type not match", nullptr);
    }

    /// For a request whose type is not known until run time. Always goes over HTTP.
    template <std::same_as<proto::Message> Request>
    void Send(const Request& request, OnResponse<Request> onResponse = {}, OnError<Request> onError = {})
    {
        SendUntyped(request, std::move(onResponse), std::move(onError));
    }

    bool Inited() const { return inited_; }
    bool HasNetwork() const;
    bool HasLogin() const;
    LoginStatus GetLoginStatus() const;
    /// Forgets the login.
    void Clear();

    /// Asks for the server's time; this also happens every 30 seconds and after each login.
    void HeartBeat();
    /// Milliseconds since 1970 by the server's clock, or by ours until a heartbeat has been answered.
    std::uint64_t GetServerTime() const;

    /// Opens the socket channel as soon as the settings and a login allow it, and keeps it open from then on.
    void InitWebsocket();
    /// Drops the connection, after which it is made anew.
    void CloseWebsocket();
    bool WebsocketConnted() const;

    /// Hears the messages of one type that the server pushes, in place of whoever did before.
    template <class Pushed>
    void OnPush(OnResponse<Pushed> callback)
    {
        ListenForPush(Pushed::default_instance(), Adapt<Pushed>(std::move(callback)));
    }

private:
    friend class SocketChannel;
    friend class ApiCall;

    using CallbackQueue = std::deque<std::function<void()>>;

    template <class Reply>
    static OnResponse<proto::Message> Adapt(OnResponse<Reply> callback)
    {
        return [callback = std::move(callback)](const proto::Message& reply) {
            if (callback)
                callback(static_cast<const Reply&>(reply));
        };
    }

    template <class Reply>
    static OnError<proto::Message> AdaptError(OnError<Reply> callback)
    {
        return [callback = std::move(callback)](ErrorCode code, const std::string& text, const proto::Message* reply) {
            if (callback)
                callback(code, text, static_cast<const Reply*>(reply));
        };
    }

    void OnCreate() override;
    void OnUpdate() override;

    void SendUntyped(const proto::Message& request, OnResponse<proto::Message> onResponse,
                     OnError<proto::Message> onError);
    void SendByBestWay(const proto::Message& request, OnResponse<proto::Message> onResponse,
                       OnError<proto::Message> onError);
    Routine SendOverHttp(std::shared_ptr<ApiCall> call);
    Routine PassLoginGate(std::shared_ptr<ApiCall> call);
    void ListenForPush(const proto::Message& prototype, OnResponse<proto::Message> callback);

    bool inited_ = false;
    std::string host_;
    std::string secret_;
    float heartBeatTimer_ = 0;
    /// Real seconds before which no request goes out over HTTP, as the server last asked.
    double sendAgainAt_ = 0;
    std::int64_t serverTimeOffset_ = 0;
    std::unique_ptr<SocketChannel> socket_;
    CallbackQueue pushCallbackQueue_;
    CallbackQueue responseCallbackQueue_;
    CallbackQueue errorCallbackQueue_;
};

} // namespace lorimel
