// The half of `APIManager` that speaks HTTP.
#include "analytics/BIManager.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/PeerLimits.h"
#include "engine/time/Time.h"
#include "protocol/Gzip.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"
#include "sdk/online/api/ApiCall.h"

namespace lorimel {
namespace {

namespace header = proto::header;

/// Assumed while the frame rate follows the display.
constexpr int kUsualFrameRate = 60;
constexpr int kTooManyRequests = 429;
constexpr int kServiceUnavailable = 503;
/// How often a request is sent in all, while the server answers that it is to be sent again later.
constexpr int kAttemptsWhileAskedToWait = 4;
/// The longest wait for leave to send again that is taken from a server. A longer one ends the request as a failure
/// at once, which its caller takes as it takes any other: a save stays on the device and goes up later.
constexpr int kLongestWaitToSendAgain = 60;

/// The seconds that a server which is busy, or which holds this client to its share, asks it to wait before it sends
/// the request again; nothing for any other reply, and for a wait in a form or of a length that is not taken.
std::optional<int> WaitToSendAgain(const HttpCall& exchange)
{
    const HttpResponse& response = exchange.Response();
    if (exchange.State() != HttpState::Finished ||
        (response.status != kTooManyRequests && response.status != kServiceUnavailable))
        return std::nullopt;
    const std::optional<int> seconds = ParseNumber<int>(response.Header("retry-after").value_or(""));
    if (!seconds || *seconds < 0 || *seconds > kLongestWaitToSendAgain)
        return std::nullopt;
    return seconds;
}

HttpRequest MakeRequest(const std::string& host, const ApiCall& call)
{
    HttpRequest request{.url = host + std::string{call.Route().uri},
                        .method = HttpMethod::Post,
                        .body = call.Body().bytes,
                        .timeout = static_cast<float>(call.TimeoutSeconds()),
                        .maxBodyBytes = kMaxUnpackedBytes};
    request.headers = {
        {header::kType, "protobuf"},
        {"content-type", proto::kBodyContentType},
        {header::kMethod, std::string{call.Route().method}},
        {header::kAcceptGzip, "1"},
        {header::kPlatform, DisplayName(DeviceHelper::GetPlatform())},
        {header::kClientVersionName, std::string{DeviceHelper::GetAppVersion()}},
    };
    if (const std::string& token = AccountManager::Instance().Token(); !token.empty())
        request.headers.emplace_back(header::kToken, token);
    if (call.Body().gzipped)
        request.headers.emplace_back(header::kGzip, "1");
    return request;
}

void Decode(ApiCall& call, const HttpResponse& response)
{
    try {
        const auto number = ParseNumber<int>(response.Header(header::kErrorNumber).value_or(""));
        const auto message = response.Header(header::kErrorMessage);
        if (!number || !message)
            throw std::runtime_error{"the reply to " + call.Name() + " does not say how it went"};
        const bool gzipped = response.Header(header::kGzip).has_value();
        // The server's words reach logs and the player's toasts: held to what a log line may quote.
        call.Answer(ErrorCode{std::max(*number, 0)}, peer_limits::Quote(*message), {response.body, gzipped});
    } catch (const std::exception& exception) {
        call.Fail(ErrorCode::UnknownError, exception.what());
        // Reporting a failed report would never end.
        if (call.Name() != "CSendEvents")
            BIManager::Instance().SendException(exception);
    }
}

void OnExchangeEnded(ApiCall& call, const HttpCall& exchange)
{
    const HttpResponse& response = exchange.Response();
    switch (exchange.State()) {
    case HttpState::ConnectionTimedOut:
    case HttpState::TimedOut:
        return call.Fail(ErrorCode::HttpTimeoutError, "http request timeout");
    case HttpState::Aborted:
        return call.Fail(ErrorCode::HttpError, "http request aborted");
    case HttpState::Error:
        return call.Fail(ErrorCode::UnknownError,
                         exchange.Error().empty() ? "http request error withou exception" : exchange.Error());
    case HttpState::Running:
    case HttpState::Finished:
        break;
    }
    if (response.status == 0)
        call.Fail(ErrorCode::HttpError, "empty response");
    else if (!response.IsSuccess())
        call.Fail(ErrorCode::HttpError, std::to_string(response.status));
    else
        Decode(call, response);
}

} // namespace

Routine APIManager::SendOverHttp(std::shared_ptr<ApiCall> call)
{
    if (!HasNetwork()) {
        call->Fail(ErrorCode::NetworkError, "no network");
        co_return;
    }
    if (!call->CheckSendable())
        co_return;
    // A request that the server asks to send again later is sent again then, as it stands: its caller, and the
    // player, hear of it only when the server refuses it for good, so that a save is neither lost nor reported lost.
    for (int attempt = 1;; ++attempt) {
        if (!call->Route().ignoreAuth)
            co_yield PassLoginGate(call);
        if (call->IsAnswered())
            co_return;
        // The wait is the client's, not only the refused request's: every request of this login goes after it.
        if (const double wait = sendAgainAt_ - Time::RealNow(); wait > 0)
            co_yield RealSeconds{wait};
        const auto askedToWait = std::make_shared<std::optional<bool>>();
        Http::Send(MakeRequest(host_, *call), WhileAlive(this, [this, call, attempt, askedToWait](HttpCall& ended) {
                       const std::optional<int> wait = WaitToSendAgain(ended);
                       *askedToWait = wait && attempt < kAttemptsWhileAskedToWait;
                       if (**askedToWait)
                           sendAgainAt_ = std::max(sendAgainAt_, Time::RealNow() + *wait);
                       else
                           OnExchangeEnded(*call, ended);
                   }));
        co_yield Until{[askedToWait] { return askedToWait->has_value(); }};
        if (!**askedToWait)
            co_return;
    }
}

/// Holds a request while a login is being made or renewed, and fails it when there is none to wait for.
Routine APIManager::PassLoginGate(std::shared_ptr<ApiCall> call)
{
    if (GetLoginStatus() == LoginStatus::LOGOUT) {
        call->Fail(ErrorCode::TokenExpireError, "not login");
        co_return;
    }
    const int frameRate = Application::TargetFrameRate() > 0 ? Application::TargetFrameRate() : kUsualFrameRate;
    const int stopFrames = frameRate * call->TimeoutSeconds();
    for (int frames = 0; !HasLogin(); ++frames) {
        if (frames >= stopFrames) {
            call->Fail(ErrorCode::HttpTimeoutError, "timeout wating for login lock");
            co_return;
        }
        co_yield NextFrame{};
    }
}

} // namespace lorimel
