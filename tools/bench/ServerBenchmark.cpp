/// The local server under load over loopback: many clients logging in at once, and one login beside connections that
/// send their request a byte at a time or say nothing at all. Every client is bounded in requests and in time.
#include "bench/Benchmark.h"
#include "engine/host/Application.h"
#include "protocol/Body.h"
#include "protocol/Routes.h"
#include "protocol/Sha1.h"
#include "protocol/root.pb.h"
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace lorimel::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr char kSecret[] = "bench secret";
constexpr auto kLoadTime = 3s;
constexpr int kMostRequestsOfALoad = 6000;
constexpr int kSlowConnections = 8;
/// Devices below this are the load's clients.
constexpr int kFirstSlowDevice = 200;
constexpr auto kDripInterval = 2s;
/// How long the slow connections keep at it, unless the login they stand beside is answered first.
constexpr auto kLongestSlowness = 40s;
/// A login that is not answered within this has failed.
constexpr auto kLongestWait = 45s;

double MillisSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A client's connection to the server on loopback, closed when it goes.
class Connection {
public:
    Connection(int port, std::chrono::seconds patience) : socket_{::socket(AF_INET, SOCK_STREAM, 0)}
    {
        const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
        ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
        ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { ::close(socket_); }

    bool Send(std::string_view bytes)
    {
        while (connected_ && !bytes.empty()) {
            const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return connected_;
    }

    /// Everything until the server hangs up.
    std::string Receive()
    {
        std::string reply;
        std::array<char, 4096> buffer{};
        ssize_t received = 0;
        while ((received = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0)
            reply.append(buffer.data(), static_cast<std::size_t>(received));
        return reply;
    }

private:
    int socket_;
    bool connected_ = false;
};

std::string LoginRequest(int device)
{
    proto::CLogin login;
    login.set_device_id(fmt::format("bench device {}", device));
    login.set_checksum(Sha1::HashEx(login.device_id() + kSecret));
    const std::string body = proto::Body::Seal(login, kSecret, false).bytes;
    const auto route = std::ranges::find(BaseRoutes(), "CLogin", &Route::request)->entry;
    return fmt::format("POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: protobuf\r\n{}: {}\r\nContent-Type: {}\r\n"
                       "Content-Length: {}\r\n\r\n",
                       route.uri, proto::header::kType, proto::header::kMethod, route.method, proto::kBodyContentType,
                       body.size()) +
           body;
}

/// The milliseconds from connecting to the whole reply, or nothing when the login failed.
std::optional<double> LogIn(int port, const std::string& request)
{
    const Clock::time_point start = Clock::now();
    Connection connection{port, std::chrono::duration_cast<std::chrono::seconds>(kLongestWait)};
    if (!connection.Send(request))
        return std::nullopt;
    const std::string reply = connection.Receive();
    if (reply.find(fmt::format("\r\n{}: 0\r\n", proto::header::kErrorNumber)) == std::string::npos)
        return std::nullopt;
    return MillisSince(start);
}

void MeasureLoad(int port, int clients)
{
    std::vector<std::vector<double>> times(static_cast<std::size_t>(clients));
    std::atomic<int> failures = 0;
    std::atomic<bool> go = false;
    const int mostEach = kMostRequestsOfALoad / clients;
    std::vector<std::thread> threads;
    for (int client = 0; client < clients; ++client) {
        threads.emplace_back([&, client] {
            const std::string request = LoginRequest(client);
            go.wait(false);
            const Clock::time_point end = Clock::now() + kLoadTime;
            auto& mine = times[static_cast<std::size_t>(client)];
            while (Clock::now() < end && std::ssize(mine) < mostEach) {
                if (const std::optional<double> millis = LogIn(port, request))
                    mine.push_back(*millis);
                else
                    ++failures;
            }
        });
    }
    const Clock::time_point start = Clock::now();
    go = true;
    go.notify_all();
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = MillisSince(start) / 1000;

    std::vector<double> all;
    for (const auto& mine : times)
        all.insert(all.end(), mine.begin(), mine.end());
    Report(fmt::format("server_requests_per_second_{}_clients", clients), static_cast<double>(all.size()) / seconds);
    Report(fmt::format("server_p99_ms_{}_clients", clients), Percentile(all, 99));
    Report(fmt::format("server_failed_requests_{}_clients", clients), failures.load());
}

/// Slow connections start first, so that they have the workers when the login arrives.
void MeasureLoginBesideSlowConnections(int port, bool dripping)
{
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    std::vector<std::thread> slow;
    for (int connection = 0; connection < kSlowConnections; ++connection) {
        slow.emplace_back([&, connection] {
            Connection client{port, std::chrono::duration_cast<std::chrono::seconds>(kLongestWait)};
            const std::string request = LoginRequest(kFirstSlowDevice + connection);
            const Clock::time_point end = Clock::now() + kLongestSlowness;
            std::unique_lock lock{mutex};
            for (std::size_t sent = 0; !done && Clock::now() < end; ++sent) {
                if (dripping && sent < request.size() && !client.Send(request.substr(sent, 1)))
                    break;
                answered.wait_for(lock, kDripInterval, [&] { return done; });
            }
        });
    }
    std::this_thread::sleep_for(200ms);

    const std::optional<double> millis = LogIn(port, LoginRequest(0));
    {
        const std::scoped_lock lock{mutex};
        done = true;
    }
    answered.notify_all();
    for (std::thread& thread : slow)
        thread.join();
    if (!millis)
        throw std::runtime_error{"a login beside slow connections failed"};
    Report(dripping ? "server_login_beside_8_dripping_ms" : "server_login_beside_8_silent_ms", *millis);
}

} // namespace

void MeasureServer()
{
    const server::LocalServer server{{.dataFolder = Application::DataFolder() / "server", .secret = kSecret}};
    // Each device's player is made on its first login, which the figures should not include.
    for (int device = 0; device < kFirstSlowDevice + kSlowConnections; ++device)
        LogIn(server.Port(), LoginRequest(device));
    for (const int clients : {50, 200})
        MeasureLoad(server.Port(), clients);
    MeasureLoginBesideSlowConnections(server.Port(), true);
    MeasureLoginBesideSlowConnections(server.Port(), false);
}

} // namespace lorimel::bench
