/// The HTTP client. Transfers advance, and callbacks run, on the main thread at the start of each frame.
#pragma once

#include "engine/http/PeerLimits.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorimel {

enum class HttpMethod { Get, Head, Post };

enum class HttpState { Running, Finished, Error, Aborted, ConnectionTimedOut, TimedOut };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse;

struct HttpRequest {
    /// Only http and https are spoken, and certificates are verified against the `TrustStore`. A head with a line or
    /// a count of lines past the bounds of `peer_limits` ends the exchange as an `Error` that says so.
    std::string url;
    HttpMethod method = HttpMethod::Get;
    HttpHeaders headers;
    std::string body;
    /// Both in real seconds; `timeout` covers the whole exchange.
    float connectTimeout = 20;
    float timeout = 60;
    /// When above 0, an exchange during which nothing arrives for this many seconds ends as timed out, however much of
    /// `timeout` is left: a host that falls silent mid-way is given up on as soon as one that never answered.
    float stallTimeout = 0;
    /// A longer body ends the exchange as an `Error` as soon as it shows, before it is all in memory. A body that goes
    /// to a `sink` is not held, and the sink bounds it.
    std::size_t maxBodyBytes = peer_limits::kMaxHeldBodyBytes;
    /// When set, the body is handed here as it arrives, while the client advances on the main thread, and is not kept
    /// in the response, so that a large one never lies whole in memory. Returning false ends the exchange as an error.
    std::function<bool(const HttpResponse& head, std::string_view bytes)> sink;
};

struct HttpResponse {
    /// The first header of that name, in any case.
    std::optional<std::string> Header(std::string_view name) const;
    /// 200 to 299, or 304.
    bool IsSuccess() const;

    /// 0 until the status line has arrived.
    int status = 0;
    HttpHeaders headers;
    std::string body;
};

/// One exchange. It goes on whether or not anybody holds it.
class HttpCall {
public:
    HttpState State() const { return state_; }
    bool IsDone() const { return state_ != HttpState::Running; }
    /// Whether a whole response came with a status of success.
    bool Succeeded() const { return state_ == HttpState::Finished && response_.IsSuccess(); }
    /// As much as has arrived, also after a failure.
    const HttpResponse& Response() const { return response_; }
    /// Why it did not finish.
    const std::string& Error() const { return error_; }

    /// Takes away the bytes that have arrived, so that a large body need not pile up.
    std::string TakeBody() { return std::exchange(response_.body, {}); }

    /// Ends a running call as `Aborted`, which is reported with the next frame like any other end.
    void Abort();

private:
    friend class HttpTransfer;

    HttpState state_ = HttpState::Running;
    HttpResponse response_;
    std::string error_;
};

class Http {
public:
    using Callback = std::function<void(HttpCall&)>;

    /// `onDone` is called once, whatever the outcome, and never from inside this call. `onData` is called before it
    /// in each frame in which more of the body arrived.
    static std::shared_ptr<HttpCall> Send(HttpRequest request, Callback onDone = {}, Callback onData = {});

    /// How many exchanges still wait for the network.
    static std::size_t InFlight();

    /// Blocks until none does; their callbacks run with the next frame, in the order of sending. A virtual clock
    /// calls this between frames, so that a reply takes no game time.
    static void Settle();

    /// Forgets every exchange without calling back.
    static void DropAll();

    /// Shortens longer time-outs to this, so that a test of a silent peer need not take as long.
    static void LimitTimeouts(std::optional<float> seconds);
};

} // namespace lorimel
