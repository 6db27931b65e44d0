/*
 * Sets up one libcurl easy handle for a request, gathers the reply through libcurl's callbacks,
 * and turns the outcome into the state and error of the call. While the client advances, the
 * header and body callbacks fill the response or refuse it; a refusal keeps its reason and makes
 * the callback return a wrong count, on which libcurl ends the transfer. Complete then stores the
 * result, and Report, later in the frame, tells the caller. The limits on the head run over the
 * whole exchange, redirects included.
 */
#include "engine/http/HttpTransfer.h"

#include "engine/core/Fault.h"
#include "engine/core/Strings.h"
#include "engine/http/PeerLimits.h"
#include "engine/http/TrustStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace lorimel {
namespace {

// Rounds to the nearest, so 0.0004 seconds becomes 0, which libcurl takes as no limit on the whole
// exchange.
long Milliseconds(float seconds)
{
    return std::lround(seconds * 1000);
}

std::string LineTooLong()
{
    return fmt::format("a header line of the reply is longer than the {} bytes allowed",
                       peer_limits::kMaxHeaderLineBytes);
}

bool IsLoopback(std::string_view url)
{
    return url.find("://127.0.0.1") != std::string_view::npos || url.find("://localhost") != std::string_view::npos;
}

} // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpRequest request, Http::Callback onDone, Http::Callback onData)
    : multi_{multi}, request_{std::move(request)}, onDone_{std::move(onDone)}, onData_{std::move(onData)}
{
    // A failed start is stored as a result instead of being reported at once, so the transfer is
    // not in flight and onDone still runs from a later Report, never inside Send.
    if (!Configure())
        result_ = CURLE_SSL_CACERT_BADFILE;
    else if (curl_multi_add_handle(multi_, handle_.get()) != CURLM_OK)
        result_ = CURLE_FAILED_INIT;
}

// The handle has to leave the multi handle before it is cleaned up. Members go after this body in
// reverse order, so the easy handle is freed before the header list and the request body that it
// points into.
HttpTransfer::~HttpTransfer()
{
    curl_multi_remove_handle(multi_, handle_.get());
}

HttpTransfer& HttpTransfer::Of(CURL* handle)
{
    void* self = nullptr;
    curl_easy_getinfo(handle, CURLINFO_PRIVATE, &self);
    return *static_cast<HttpTransfer*>(self);
}

bool HttpTransfer::Report()
{
    // The flag is cleared even without a callback. onData may abort the call, which is why the
    // state is looked at afresh below.
    if (std::exchange(hasNewData_, false) && onData_ && !call_->IsDone())
        Guard([this] { onData_(*call_); });
    if (IsInFlight())
        return false;

    // An aborted call skips this and keeps its state. For any other, not being in flight means
    // that result_ is set, so it may be read.
    if (!call_->IsDone()) {
        // libcurl says no more than that it ran out of memory when a line of the head passes its own bound.
        if (refusal_.empty() && *result_ == CURLE_OUT_OF_MEMORY && !inBody_)
            Refuse(LineTooLong());
        call_->state_ = FinalState();
        // The refusal comes first, since libcurl would only speak of a failed write.
        if (!refusal_.empty())
            call_->error_ = refusal_;
        else if (*result_ != CURLE_OK)
            call_->error_ = curl_easy_strerror(*result_);
    }
    if (onDone_)
        Guard([this] { onDone_(*call_); });
    return true;
}

bool HttpTransfer::Configure()
{
    // curl_easy_setopt is variadic and converts nothing, so each value must already have the type
    // that its option expects, hence 1L and not 1.
    const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(handle_.get(), option, value); };
    const auto addHeader = [this](const std::string& line) {
        headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    };

    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request_.connectTimeout));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(request_.timeout));
    // Fewer than one byte a second for this long counts as silence. libcurl takes whole seconds
    // and reads 0 as off, so 2.6 becomes 3 and 0.4 becomes 1.
    if (request_.stallTimeout > 0) {
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(request_.stallTimeout)));
    }
    set(CURLOPT_HEADERFUNCTION, &OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &OnBody);
    set(CURLOPT_WRITEDATA, this);
    const bool secure = ToLower(request_.url).starts_with("https:");
    const TrustStore::Choice trusted = secure ? TrustStore::Choose() : TrustStore::ChooseUnread();
    set(CURLOPT_CAINFO, trusted.file.empty() ? nullptr : trusted.file.c_str());
    set(CURLOPT_CAPATH, trusted.folders.empty() ? nullptr : trusted.folders.c_str());
    // Without usable certificates an https request cannot start. A plain one can, but is then kept
    // from following a redirect to https.
    if (trusted.problem) {
        if (secure)
            return Refuse(*trusted.problem);
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http");
    }
    // A proxy from the environment cannot reach this machine's own servers.
    if (IsLoopback(request_.url))
        set(CURLOPT_PROXY, "");

    if (request_.method == HttpMethod::Post) {
        // Not redirected: its headers may carry a token.
        set(CURLOPT_POSTFIELDS, request_.body.data());
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // An empty Expect header stops libcurl from asking for a "100 Continue" and waiting for it
        // before it sends a larger body.
        addHeader("Expect:");
    } else {
        set(CURLOPT_NOBODY, request_.method == HttpMethod::Head ? 1L : 0L);
        set(CURLOPT_FOLLOWLOCATION, 1L);
        set(CURLOPT_MAXREDIRS, peer_limits::kMaxRedirects);
    }

    // A value ends at its first line break, so "a\r\nb" is sent as "a" and cannot add a header
    // line of its own.
    for (const auto& [name, value] : request_.headers)
        addHeader(name + ": " + value.substr(0, value.find_first_of("\r\n")));
    set(CURLOPT_HTTPHEADER, headers_.get());
    return true;
}

HttpState HttpTransfer::FinalState() const
{
    if (*result_ == CURLE_OK)
        return HttpState::Finished;
    if (*result_ != CURLE_OPERATION_TIMEDOUT)
        return HttpState::Error;
    // No request bytes sent means that the time ran out while still connecting, the TLS handshake
    // included.
    long bytesSent = 0;
    curl_easy_getinfo(handle_.get(), CURLINFO_REQUEST_SIZE, &bytesSent);
    return bytesSent > 0 ? HttpState::TimedOut : HttpState::ConnectionTimedOut;
}

std::size_t HttpTransfer::OnHeader(char* bytes, std::size_t, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    return transfer.TakeHeader({bytes, count}) ? count : 0;
}

bool HttpTransfer::TakeHeader(std::string_view line)
{
    if (line.size() > peer_limits::kMaxHeaderLineBytes)
        return Refuse(LineTooLong());
    // Counts the status lines and the blank lines that end a head as well, and does not start
    // again at a redirect.
    if (++headerLines_ > peer_limits::kMaxHeaderLines)
        return Refuse(fmt::format("the reply has more than the {} header lines allowed", peer_limits::kMaxHeaderLines));
    if ((headBytes_ += line.size()) > peer_limits::kMaxHeadBytes)
        return Refuse(
            fmt::format("the reply's heads come to more than the {} KiB allowed", peer_limits::kMaxHeadBytes >> 10));

    HttpResponse& response = call_->response_;
    if (line.starts_with("HTTP/")) {
        // After a redirect or an interim reply a second response begins.
        long status = 0;
        curl_easy_getinfo(handle_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Empties the headers and body too, so that the caller is left with the last response
        // alone.
        response = {.status = static_cast<int>(status)};
        inBody_ = false;
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        response.headers.emplace_back(line.substr(0, colon), Trim(line.substr(colon + 1)));
    } else if (line == "\r\n") {
        inBody_ = true;
        // A declared length that is too long fails before any of the body is read.
        curl_off_t declared = -1;
        curl_easy_getinfo(handle_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        return Admits(declared);
    }
    return true;
}

// The bound itself passes: with 100 allowed, 100 bytes are taken and 101 refused. An undeclared
// length comes as -1 and has to pass before the cast, which would make it huge. A HEAD reply may
// declare a length for a body that never comes.
bool HttpTransfer::Admits(curl_off_t bodyBytes)
{
    if (request_.sink || request_.method == HttpMethod::Head || bodyBytes <= 0 ||
        static_cast<std::uint64_t>(bodyBytes) <= request_.maxBodyBytes)
        return true;
    return Refuse(fmt::format("the reply is longer than the {} bytes allowed", request_.maxBodyBytes));
}

bool HttpTransfer::Refuse(std::string why)
{
    // The first reason stands, as later ones may only follow from it.
    if (refusal_.empty())
        refusal_ = std::move(why);
    return false;
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self)
{
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // An aborted exchange takes nothing more.
    if (transfer.call_->IsDone())
        return 0;
    if (!transfer.request_.sink) {
        std::string& body = transfer.call_->response_.body;
        // Checked before appending, so a reply without a declared length is still held to the
        // bound.
        if (!transfer.Admits(static_cast<curl_off_t>(body.size() + count)))
            return 0;
        body.append(bytes, count);
        transfer.hasNewData_ = true;
        return count;
    }
    // Set for a sink as well, so onData runs although the response's body stays empty.
    transfer.hasNewData_ = true;
    // Any other count than the one given makes libcurl end the exchange with a write error.
    bool taken = false;
    Guard([&] { taken = transfer.request_.sink(transfer.call_->response_, {bytes, count}); });
    return taken ? count : 0;
}

} // namespace lorimel
