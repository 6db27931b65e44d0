/// The local server under load over loopback: many clients logging in at once; logins beside connections that send
/// their request a byte at a time, say nothing at all or flood it with headers; bodies that inflate to gigabytes; and
/// what one logged-in client can make the server keep. Every client is bounded in requests and in time, and a server
/// that grows too large is measured no further.
#include "bench/Benchmark.h"
#include "bench/HostileClients.h"
#include "bench/ServerCalls.h"
#include "bench/ServerProcess.h"
#include "engine/host/Application.h"
#include "protocol/Body.h"
#include "protocol/Routes.h"
#include "protocol/Sha1.h"
#include "protocol/bi.pb.h"
#include "protocol/root.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "server/Database.h"
#include "server/LocalServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

namespace lorimel::bench {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLoadTime = 3s;
constexpr int kMostRequestsOfALoad = 6000;
constexpr int kSlowConnections = 8;
/// Devices below this are the load's clients.
constexpr int kFirstSlowDevice = 200;
constexpr auto kDripInterval = 2s;
/// How long the slow connections keep at it, unless the login they stand beside is answered first.
constexpr auto kLongestSlowness = 40s;

constexpr int kHostileConnections = 1000;
constexpr int kHeaderFloods = 4;
/// Clients that each send an analytics batch as large as a body may be, and another as soon as it is answered.
constexpr int kLargeBodySenders = 200;
constexpr int kManyLargeBodySenders = 500;
/// Connections that each hold nearly as many header bytes as a request may have.
constexpr int kHeaderHolders = 2000;
/// Clients that each ask for the largest save and take 16 KiB of it a second: twice the replies that fit in their
/// budget.
constexpr int kSlowReaders = 16;
/// How long the hostile clients have the server to themselves before the logins beside them start.
constexpr auto kHostileHeadStart = 3s;
/// Long enough that the hostile clients are cut and connect again more than once, if the server cuts them.
constexpr auto kLoginsBesideHostileClients = 12s;
constexpr auto kPauseBetweenLogins = 20ms;
/// A login beside hostile clients that is not answered within this has failed, and counts as this long.
constexpr auto kLoginPatience = 20s;
constexpr std::size_t kGzipBombBytes = std::size_t{1} << 30;
constexpr std::size_t kBrotliBombBytes = std::size_t{4} << 30;
/// How long a bomb's sender waits for the answer.
constexpr auto kBombPatience = 60s;

constexpr int kFloodLogins = 2000;
constexpr int kFloodSupportMessages = 2000;
/// The longest that the game lets a player type, in characters of two bytes.
constexpr std::size_t kSupportMessageBytes = 2000;
constexpr int kFloodSaves = 100;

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
            LoopbackConnection client{port, std::chrono::duration_cast<std::chrono::seconds>(kLongestCall)};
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

struct HostilePhase {
    Hostility kind;
    int connections;
    const char* name;
    /// What the clients send, for those that send whole requests, made ready on the server at its port.
    std::function<std::string(int port)> request;
};

/// An analytics upload that needs no login, as large as a body may be.
std::string LargestAnalyticsUpload(const std::string& secret)
{
    proto::CSendEvents upload;
    upload.add_bi_events()->set_payload(std::string(kLargestSaveBytes, 'x'));
    return RequestFor(upload, {}, secret);
}

/// One login after another beside the hostile clients, on a server of its own, with the server's memory meanwhile.
void MeasureLoginsBeside(const std::filesystem::path& folder, rlim_t openFiles, const HostilePhase& phase)
{
    const ServerProcess server{folder, openFiles};
    const std::string hostileRequest = phase.request ? phase.request(server.Port()) : std::string{};
    const std::string request = LoginRequest(0, ConfigurationController::Instance().APIServerSecret());
    if (!LogIn(server.Port(), request))
        throw std::runtime_error{"lorimel-server does not answer a login"};
    const double idle = server.Megabytes();

    std::vector<double> millis;
    int failures = 0;
    int cuts = 0;
    const MemoryWatch memory{server};
    {
        const HostileClients hostile{server.Port(), phase.kind, phase.connections, hostileRequest};
        const Clock::time_point logins = Clock::now() + kHostileHeadStart;
        while (Clock::now() < logins && !memory.TooLarge())
            std::this_thread::sleep_for(kMemoryInterval);
        const Clock::time_point end = Clock::now() + kLoginsBesideHostileClients;
        while (Clock::now() < end && !memory.TooLarge()) {
            const std::optional<double> answered = LogIn(server.Port(), request, kLoginPatience);
            failures += answered ? 0 : 1;
            millis.push_back(answered.value_or(std::chrono::duration<double, std::milli>(kLoginPatience).count()));
            std::this_thread::sleep_for(kPauseBetweenLogins);
        }
        cuts = hostile.Cuts();
    }
    Report(fmt::format("server_login_p99_ms_beside_{}", phase.name), millis.empty() ? 0 : Percentile(millis, 99));
    Report(fmt::format("server_failed_logins_beside_{}", phase.name), failures);
    Report(fmt::format("server_logins_beside_{}", phase.name), static_cast<double>(millis.size()));
    Report(fmt::format("server_cuts_of_{}", phase.name), cuts);
    Report(fmt::format("server_idle_mb_before_{}", phase.name), idle);
    Report(fmt::format("server_mb_growth_beside_{}", phase.name), memory.PeakMegabytes() - idle);
}

/// The server's processor time for one request whose body inflates to zeros, from sending it to the reply.
void MeasureBomb(const std::filesystem::path& folder, rlim_t openFiles, const std::string& encoding,
                 std::size_t inflated)
{
    const std::string body = CompressedZeros(encoding, inflated);
    const auto route = std::ranges::find(BaseRoutes(), "CLogin", &Route::request)->entry;
    const std::string request =
        fmt::format(
            "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: {}\r\nContent-Encoding: {}\r\nContent-Length: {}\r\n\r\n",
            route.uri, proto::header::kMethod, route.method, encoding, body.size()) +
        body;

    const ServerProcess server{folder, openFiles};
    const double before = server.CpuSeconds();
    LoopbackConnection connection{server.Port(), std::chrono::duration_cast<std::chrono::seconds>(kBombPatience)};
    connection.Send(request);
    const std::string reply = connection.Receive();
    const double seconds = server.CpuSeconds() - before;
    Report(fmt::format("server_cpu_ms_of_a_{}_bomb", encoding == "br" ? "brotli" : encoding), seconds * 1000);
    Report(fmt::format("server_{}_bomb_bytes", encoding == "br" ? "brotli" : encoding),
           static_cast<double>(body.size()));
    const std::string status = reply.substr(0, reply.find("\r\n"));
    fmt::print("# the {} bomb was answered \"{}\"\n", encoding, status.empty() ? "(nothing)" : status);
}

double DatabaseMegabytes(const std::filesystem::path& folder)
{
    std::uintmax_t bytes = 0;
    for (const char* file : {"server.db", "server.db-wal", "server.db-shm"}) {
        std::error_code missing;
        if (const std::uintmax_t size = std::filesystem::file_size(folder / file, missing); !missing)
            bytes += size;
    }
    return static_cast<double>(bytes) / (1 << 20);
}

double RowsOf(const std::filesystem::path& folder, const char* table)
{
    server::Database database{folder / "server.db"};
    server::Rows rows = database.Query(fmt::format("SELECT count(*) FROM {}", table));
    rows.Next();
    return static_cast<double>(rows.Number(0));
}

/// One account that logs in from ever new devices, writes to support without end, and uploads the largest save
/// again and again: what the server keeps of it.
void MeasureFloods()
{
    const std::filesystem::path folder = Application::DataFolder() / "server-floods";
    std::filesystem::remove_all(folder);
    const server::LocalServer server{{.dataFolder = folder, .secret = kBenchSecret}};

    proto::CLogin login;
    login.set_facebook_token("bench account");
    std::string token;
    for (int device = 0; device < kFloodLogins; ++device) {
        login.set_device_id(fmt::format("flood device {}", device));
        if (const auto reply = Call<proto::SLogin>(server.Port(), login))
            token = reply->token();
    }
    Report("server_sessions_after_2000_logins_of_one_account", RowsOf(folder, "sessions"));

    const double before = DatabaseMegabytes(folder);
    proto::CSendUserComplainMessage post;
    for (int message = 0; message < kFloodSupportMessages; ++message) {
        post.mutable_message()->set_message(fmt::format("{:>{}}", message, kSupportMessageBytes));
        Call<proto::SSendUserComplainMessage>(server.Port(), post, token);
    }
    Report("server_support_messages_kept_of_2000", RowsOf(folder, "support"));
    Report("server_database_mb_growth_by_2000_support_messages", DatabaseMegabytes(folder) - before);

    proto::CCreateProfile create;
    create.mutable_profile()->set_json(std::string(kLargestSaveBytes, 'x'));
    create.mutable_profile()->set_version(1);
    Call<proto::SCreateProfile>(server.Port(), create, token);
    proto::CUpdateProfile update;
    *update.mutable_profile() = create.profile();
    for (std::uint64_t version = 1; version < kFloodSaves; ++version) {
        update.set_old_version(version);
        update.mutable_profile()->set_version(version + 1);
        Call<proto::SUpdateProfile>(server.Port(), update, token);
    }
    Report("server_database_mb_after_100_largest_saves", DatabaseMegabytes(folder));
}

void MeasureHostileClients()
{
    const rlim_t openFiles = RaiseOpenFileLimit();
    const std::filesystem::path folder = Application::DataFolder() / "server-process";
    std::filesystem::remove_all(folder);
    const std::string secret = ConfigurationController::Instance().APIServerSecret();
    const std::string upload = LargestAnalyticsUpload(secret);
    const auto uploads = [&](int) { return upload; };
    const HostilePhase phases[] = {
        {Hostility::Silent, kHostileConnections, "1000_silent"},
        {Hostility::Dripping, kHostileConnections, "1000_dripping"},
        {Hostility::Flooding, kHeaderFloods, "4_flooding"},
        {Hostility::ChunkExtensions, kHeaderFloods, "4_chunk_extension_floods"},
        {Hostility::ByteChunks, kHeaderFloods, "4_byte_chunk_floods"},
        {Hostility::HeldHeaders, kHeaderHolders, "2000_held_headers"},
        {Hostility::LargeBodies, kLargeBodySenders, "200_large_bodies", uploads},
        {Hostility::LargeBodies, kManyLargeBodySenders, "500_large_bodies", uploads},
        {Hostility::SlowReaders, kSlowReaders, "16_slow_readers_of_the_largest_save",
         [&](int port) { return LargestSaveRequest(port, secret); }},
    };
    for (const HostilePhase& phase : phases)
        MeasureLoginsBeside(folder, openFiles, phase);
    MeasureBomb(folder, openFiles, "br", kBrotliBombBytes);
    MeasureBomb(folder, openFiles, "gzip", kGzipBombBytes);
}

} // namespace

void MeasureServer()
{
    {
        const server::LocalServer server{{.dataFolder = Application::DataFolder() / "server", .secret = kBenchSecret}};
        // Each device's player is made on its first login, which the figures should not include.
        for (int device = 0; device < kFirstSlowDevice + kSlowConnections; ++device)
            LogIn(server.Port(), LoginRequest(device));
        for (const int clients : {50, 200})
            MeasureLoad(server.Port(), clients);
        MeasureLoginBesideSlowConnections(server.Port(), true);
        MeasureLoginBesideSlowConnections(server.Port(), false);
    }
    MeasureFloods();
    MeasureHostileClients();
}

} // namespace lorimel::bench
