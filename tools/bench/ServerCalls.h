/// What the server's benchmarks send it: whole requests on connections of their own over loopback, timed from
/// connecting to the last byte of the reply, and a watch on the server's memory meanwhile.
#pragma once

#include "bench/ServerProcess.h"
#include "protocol/Body.h"
#include "protocol/Fwd.h"

#include <fmt/format.h>
#include <google/protobuf/message.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace lorimel::bench {

inline constexpr char kBenchSecret[] = "bench secret";
/// A call that is not answered within this has failed.
inline constexpr std::chrono::seconds kLongestCall{45};
inline constexpr std::chrono::milliseconds kMemoryInterval{50};
/// A server that grows past this is measured no further, for the machine's sake; its figure then reads "at least".
inline constexpr double kMostServerMegabytes = 2048;
/// As large as a body may be, less room for its fields.
inline constexpr std::size_t kLargestSaveBytes = (std::size_t{4} << 20) - 4096;

double MillisSince(std::chrono::steady_clock::time_point start);

/// A client's connection to the server on loopback, closed when it goes.
class LoopbackConnection {
public:
    LoopbackConnection(int port, std::chrono::seconds patience);
    LoopbackConnection(const LoopbackConnection&) = delete;
    LoopbackConnection& operator=(const LoopbackConnection&) = delete;
    ~LoopbackConnection();

    bool Send(std::string_view bytes);
    /// Everything until the server hangs up.
    std::string Receive();

private:
    int socket_;
    bool connected_ = false;
};

/// The whole HTTP request that carries `message`, with the login that `token` names; compressed as the game would
/// compress it when `gzip` is set.
std::string RequestFor(const proto::Message& message, const std::string& token = {},
                       const std::string& secret = kBenchSecret, bool gzip = false);
std::string LoginRequest(int device, const std::string& secret = kBenchSecret);

/// The milliseconds from connecting to the whole reply, or nothing when the login failed.
std::optional<double> LogIn(int port, const std::string& request, std::chrono::seconds patience = kLongestCall);

/// The reply's message, or nothing when the call was refused.
std::optional<std::string> AnsweredBody(const std::string& reply);

/// Sends one call and gives its reply, or nothing when it was refused.
template <class Reply>
std::optional<Reply> Call(int port, const proto::Message& request, const std::string& token = {},
                          const std::string& secret = kBenchSecret)
{
    LoopbackConnection connection{port, kLongestCall};
    if (!connection.Send(RequestFor(request, token, secret)))
        return std::nullopt;
    const std::optional<std::string> body = AnsweredBody(connection.Receive());
    if (!body)
        return std::nullopt;
    const proto::Body sealed{.bytes = *body};
    return static_cast<const Reply&>(*sealed.Open(Reply::descriptor()->name(), secret));
}

/// A request for the largest save, of a player that the server is made to keep: the server shows its copy to a client
/// that names a version that it does not hold.
std::string LargestSaveRequest(int port, const std::string& secret);

/// The clients here need more open files than a process is usually given. Gives the usual limit, which the server
/// starts with, as it would when a person starts it.
rlim_t RaiseOpenFileLimit();

/// Watches the server's memory from another thread, and its peak since the watch began.
class MemoryWatch {
public:
    explicit MemoryWatch(const ServerProcess& server) : server_{server}, thread_{[this] { Watch(); }} {}
    ~MemoryWatch()
    {
        stop_ = true;
        thread_.join();
    }

    double PeakMegabytes() const { return peak_; }
    bool TooLarge() const { return peak_ > kMostServerMegabytes; }

private:
    void Watch()
    {
        while (!stop_) {
            peak_ = std::max(peak_.load(), server_.Megabytes());
            std::this_thread::sleep_for(kMemoryInterval);
        }
    }

    const ServerProcess& server_;
    std::atomic<bool> stop_ = false;
    std::atomic<double> peak_ = 0;
    std::thread thread_;
};

} // namespace lorimel::bench
