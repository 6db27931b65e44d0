/*
 * Keeps a Socket.IO connection to the server, sends requests over it and queues the pushes that
 * arrive. `Update` drives it: it polls the client, passes each notice to `OnNotice`, finishes a
 * diagnosis under way and counts down to the next attempt. `OnDisconnected` sets the wait that
 * `Update` then counts, through `retryWait_` and `reconnectTimer_`. `Open` must have made a client
 * before `Send` is used. What is logged is thinned by dropping repeats and by a limit for each
 * connection.
 */
#include "sdk/online/api/SocketChannel.h"

#include "analytics/BIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/PeerLimits.h"
#include "engine/time/Time.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/ApiCall.h"
#include "sdk/online/api/ReplyValues.h"

#include <fmt/ranges.h>
#include <google/protobuf/message.h>

namespace lorimel {
namespace {

namespace header = proto::header;

/// A connection that lasts less than this was dropped by a server that does not want the client.
constexpr double kSteadySeconds = 5;
// The wait after the second brief connection in a row; `OnDisconnected` doubles it from there.
constexpr float kFirstBriefWaitSeconds = 1;
constexpr float kDiagnosisSeconds = 5;
/// What a server of a later revision answers a request of ours with.
constexpr char kUnsupportedRevision[] = "Unsupported protocol version";

// The arguments of an acknowledgement; the third stands for the attachment.
constexpr std::size_t kCodeArgument = 0;
constexpr std::size_t kMessageArgument = 1;
constexpr std::size_t kGzippedArgument = 3;

// Lets a code sent as a number and one sent as a string go through the same `ParseNumber`.
std::string TextOf(const Json& argument)
{
    return argument.is_string() ? argument.get<std::string>() : ToText(argument);
}

std::string BodyOf(const SocketIOClient::Payload& payload)
{
    return payload.attachments.empty() ? "" : payload.attachments.front();
}

/// The attachment that the argument after a push's type name stands for. A push whose body is not there, or is not an
/// attachment, has none.
std::optional<std::string> PushedBody(const SocketIOClient::Payload& payload)
{
    constexpr std::size_t kBodyArgument = 1;
    if (payload.arguments.size() <= kBodyArgument)
        return std::nullopt;
    // Socket.IO puts an object such as {"_placeholder": true, "num": 1} where binary data was.
    // With two attachments that one names the second; a "num" of 2 names none.
    const Json& placeholder = payload.arguments.at(kBodyArgument);
    if (!placeholder.is_object() || placeholder.value("_placeholder", false) != true)
        return std::nullopt;
    const Json number = placeholder.value("num", Json{});
    // The type is checked before the value is read, so a negative, textual or absent number ends
    // here too.
    if (!number.is_number_unsigned() || number.get<std::size_t>() >= payload.attachments.size())
        return std::nullopt;
    return payload.attachments.at(number.get<std::size_t>());
}

void OnAcknowledged(ApiCall& call, const SocketIOClient::Payload& payload)
{
    // A missing code or message, or a code that is no number, throws below and ends the call as a
    // failure at once, without waiting for the time-out.
    try {
        const Json& arguments = payload.arguments;
        // The flag may be left out: an acknowledgement of three arguments or fewer is taken as not
        // compressed.
        const bool gzipped = arguments.size() > kGzippedArgument && arguments.at(kGzippedArgument).get<bool>();
        const int code = ParseNumber<int>(TextOf(arguments.at(kCodeArgument))).value();
        call.Answer(ErrorCode{code}, TextOf(arguments.at(kMessageArgument)), {BodyOf(payload), gzipped});
    } catch (const std::exception& exception) {
        call.Fail(ErrorCode::UnknownError, exception.what());
        BIManager::Instance().SendException(exception);
    }
}

} // namespace

void SocketChannel::Open()
{
    // Set ahead of the checks, so that an `Open` that comes before the login is tried again by
    // `Update`.
    wanted_ = true;
    if (!manager_.HasLogin() || !ConfigurationController::Instance().SocketIOEnabled() || HasConnection())
        return;
    const SocketIOClient::Query query = {{header::kToken, AccountManager::Instance().Token()},
                                         {header::kType, "protobuf"},
                                         {header::kEncrypted, "true"},
                                         {header::kAcceptGzip, "1"}};
    // The token is part of the query, so a renewed one takes effect only with the next client made
    // here.
    client_ = std::make_shared<SocketIOClient>(manager_.host_ + "/socket.io/", query);
    reconnectTimer_ = 0;
    linesSaid_ = 0;
}

void SocketChannel::Close()
{
    if (!IsConnected())
        return;
    // Tells `OnDisconnected` that this end was asked for, so that a short connection is not held
    // against the server. `wanted_` stays set, and `OnDisconnected` goes on to call `Open`.
    closing_ = true;
    client_->Disconnect();
}

void SocketChannel::Update()
{
    if (client_) {
        for (const SocketIOClient::Notice& notice : client_->Poll())
            Guard([&] { OnNotice(notice); });
    }
    if (diagnosis_ && diagnosis_->IsDone()) {
        const HttpResponse& answer = diagnosis_->Response();
        // `answer` refers into `diagnosis_`, so the verdict has to be reached before the reset.
        const bool later = answer.status == 400 && answer.body.find(kUnsupportedRevision) != std::string::npos;
        diagnosis_.reset();
        Guard([&] { Report(later ? "the server speaks a newer protocol" : lastReason_); });
    }
    // A connection on its way is given its own time to succeed or fail.
    if (!wanted_ || HasConnection())
        return;
    reconnectTimer_ += Time::Delta();
    if (reconnectTimer_ > retryWait_) {
        reconnectTimer_ = 0;
        // A shortened wait counts for one attempt only. If that attempt never connects, the next
        // comes after the full `kReconnectSeconds`.
        retryWait_ = kReconnectSeconds;
        Open();
    }
}

Routine SocketChannel::Send(std::shared_ptr<ApiCall> call)
{
    if (!call->CheckSendable())
        co_return;
    // Held weakly, so that a waiting request does not keep a replaced connection alive. The id
    // means something only to the client that gave it, so `Forget` must go to that one and not to
    // whatever `client_` is by then.
    const std::weak_ptr<SocketIOClient> carrier = client_;
    const int id = client_->Emit(call->Name(), call->Body().bytes, call->Body().gzipped,
                                 [call](const auto& payload) { OnAcknowledged(*call, payload); });
    // Runs its full length even when the answer comes early; `Fail` then finds the call claimed
    // and does nothing.
    co_yield RealSeconds{static_cast<double>(call->TimeoutSeconds())};
    call->Fail(ErrorCode::HttpTimeoutError, "websocket timeout");
    if (const auto client = carrier.lock())
        client->Forget(id);
}

void SocketChannel::ListenForPush(const std::string& typeName, APIManager::OnResponse<proto::Message> callback)
{
    // Pushes already queued hold their own copy of the callback and still go to the replaced one.
    if (!pushCallbacks_.insert_or_assign(typeName, std::move(callback)).second)
        DebugUtil::LogWarning("push callback duplicated, replacing...");
}

void SocketChannel::OnNotice(const SocketIOClient::Notice& notice)
{
    using Kind = SocketIOClient::Notice::Kind;
    switch (notice.kind) {
    case Kind::Connected:
        connectedAt_ = Time::RealNow();
        EventManager::Instance().Raise<SocketIOConnected>();
        break;
    case Kind::Disconnected:
        // Raised before `OnDisconnected`, which may open the next connection straight away.
        EventManager::Instance().Raise<SocketIODisconnected>();
        OnDisconnected(notice.text);
        break;
    case Kind::Error:
        // A connection closed before the server's greeting says little about why, so the server is
        // asked over plain HTTP before anything is reported.
        if (client_->IsClosed() && !client_->WasGreeted())
            Diagnose(notice.text);
        else
            Report(notice.text);
        break;
    case Kind::Event:
        if (notice.text == "/push")
            OnPushed(notice.payload);
        else if (notice.text == "/debug" || notice.text == "/error")
            Note(fmt::format("{}: {}", notice.text, peer_limits::Quote(ToText(notice.payload.arguments))));
        break;
    }
}

void SocketChannel::OnDisconnected(const std::string& reason)
{
    // For a server that drops each connection after 2 seconds, the first drop is followed by a new
    // attempt at once, and the later ones by waits of 1, 2, 4 seconds and so on, up to
    // `kReconnectSeconds`. One connection of 5 seconds or more starts this over.
    if (std::exchange(closing_, false) || Time::RealNow() - connectedAt_ >= kSteadySeconds) {
        nextBriefWait_ = 0;
        lastReported_.clear();
    }
    // Zero means that no brief connection has been counted since the last steady one.
    if (nextBriefWait_ == 0) {
        nextBriefWait_ = kFirstBriefWaitSeconds;
        Open();
        return;
    }
    retryWait_ = nextBriefWait_;
    nextBriefWait_ = std::min(nextBriefWait_ * 2, kReconnectSeconds);
    reconnectTimer_ = 0;
    if (reason != lastReported_)
        Say(fmt::format("the connection ended soon after it opened, as {}, so the next attempts wait longer each time",
                        reason));
    lastReported_ = reason;
}

void SocketChannel::Diagnose(std::string reason)
{
    // Kept until `Update` has the answer, and reported as it is unless that answer shows a newer
    // protocol.
    lastReason_ = std::move(reason);
    diagnosis_ = Http::Send({.url = manager_.host_ + "/socket.io/?" + SocketIOClient::kRevision + "&transport=polling",
                             .connectTimeout = kDiagnosisSeconds,
                             .timeout = kDiagnosisSeconds,
                             .maxBodyBytes = peer_limits::kMaxRevisionAnswerBytes});
}

void SocketChannel::Report(const std::string& reason)
{
    // Listeners get every error, the log only a change of reason: the same reason three times
    // running raises three events and writes one line.
    EventManager::Instance().Raise<SocketIOError>(reason);
    if (reason != lastReported_)
        Say(reason);
    lastReported_ = reason;
}

void SocketChannel::OnPushed(const SocketIOClient::Payload& payload)
{
    if (payload.arguments.empty())
        return;
    const std::string typeName = TextOf(payload.arguments.front());
    const auto listener = pushCallbacks_.find(typeName);
    // Past this check the name is one the game registered itself, so later lines show it unquoted.
    if (listener == pushCallbacks_.end()) {
        Note(fmt::format("websocket push {0} no callbacks", peer_limits::Quote(typeName)));
        return;
    }
    const std::optional<std::string> body = PushedBody(payload);
    if (!body)
        return Warn(fmt::format("a push of {} came without its body, and is dropped", typeName));
    // Comes before the body is opened, so that a push over the limit costs no decoding.
    if (manager_.pushCallbackQueue_.size() >= peer_limits::kMaxWaitingPushes)
        return client_->Drop(fmt::format("the server pushes faster than the game takes its pushes, with {} waiting",
                                         peer_limits::kMaxWaitingPushes));
    try {
        const std::shared_ptr<proto::Message> pushed = proto::Body{*body}.Open(typeName, manager_.secret_);
        const ReplyValues::Outcome bounded = ReplyValues::Bound(*pushed);
        // No caller waits for a push, so one that is refused leaves only a line in the log.
        if (bounded.refusal)
            return Warn(fmt::format("a push of {} is dropped: {}", typeName, *bounded.refusal));
        if (!bounded.mended.empty())
            Warn(fmt::format("a push of {} is taken in part: {}", typeName, fmt::join(bounded.mended, "; ")));
        // The closure shares ownership of the message, which must last until the queue is worked
        // off.
        manager_.pushCallbackQueue_.push_back([callback = listener->second, pushed] { callback(*pushed); });
    } catch (const std::runtime_error& malformed) {
        Warn(fmt::format("a push of {} cannot be read ({}), and is dropped", typeName, malformed.what()));
        BIManager::Instance().SendException(malformed);
    }
}

void SocketChannel::Warn(const std::string& what)
{
    // Only a repeat of the line just before is dropped: A, A, B, A writes three lines.
    if (what != lastWarning_)
        Say(what);
    lastWarning_ = what;
}

void SocketChannel::Note(const std::string& line)
{
    if (DebugUtil::LogEnable && Application::IsDevelopment())
        Say(line, LogLevel::Info);
}

void SocketChannel::Say(const std::string& line, LogLevel level)
{
    // With a limit of 3, the first three lines are written, the fourth call writes the closing
    // notice instead, and later ones write nothing. The count must go on past the limit, or the
    // notice would repeat; `Open` sets it back to 0 with a new client.
    if (linesSaid_ < peer_limits::kMaxLogLinesPerConnection)
        Log::Write(level, "socket channel: " + line);
    else if (linesSaid_ == peer_limits::kMaxLogLinesPerConnection)
        Log::Warning("socket channel: {} lines about this connection are in the log, and it adds no more",
                     peer_limits::kMaxLogLinesPerConnection);
    ++linesSaid_;
}

} // namespace lorimel
