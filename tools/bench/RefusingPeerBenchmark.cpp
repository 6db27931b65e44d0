#include "app/ServerLink.h"
#include "bench/Benchmark.h"
#include "engine/core/FrameLoop.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/Reachability.h"
#include "engine/object/Scene.h"
#include "engine/preferences/Preferences.h"
#include "protocol/root.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"
#include "support/ScriptedPeer.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>

namespace lorimel::bench {
namespace {

constexpr auto kDroppingSeconds = std::chrono::seconds{5};
constexpr std::size_t kOversizedReplyBytes = std::size_t{256} << 20;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
/// How long the benchmark waits for the channel to notice a silent server, which it may never do.
constexpr auto kLongestSilence = std::chrono::seconds{30};
constexpr char kPlaceholder[] = R"({"_placeholder":true,"num":0})";

/// Lets a socket client in, and gives the request for the connection, or nothing for any other request.
std::optional<std::string> Welcome(ScriptedPeer::Connection& client, const std::string& greeting)
{
    const std::string request = client.ReadRequest();
    if (!request.starts_with("GET /socket.io/")) {
        client.Write(ScriptedPeer::Response(404));
        return std::nullopt;
    }
    client.AcceptWebSocket(request);
    client.WriteMessage(greeting);
    client.WriteMessage("40");
    return request;
}

/// Lets a socket client in and drops it at once, and answers a request of the API with a body of 256 MiB.
void Refuse(ScriptedPeer::Connection& client, std::atomic<int>& socketClients)
{
    const std::string request = client.ReadRequest();
    if (request.starts_with("GET /socket.io/")) {
        ++socketClients;
        client.AcceptWebSocket(request);
        client.WriteMessage(R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":5000})");
        client.WriteMessage("40");
    } else if (request.starts_with("POST")) {
        // Without a length, so that only the bytes themselves can show how long it is.
        client.Write("HTTP/1.1 200 OK\r\nx-errno: 0\r\nx-errmsg: ok\r\nTransfer-Encoding: chunked\r\n\r\n");
        const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kChunkBytes, std::string(kChunkBytes, 'x'));
        for (std::size_t sent = 0; sent < kOversizedReplyBytes; sent += kChunkBytes)
            client.Write(chunk);
        client.Write("0\r\n\r\n");
    } else {
        client.Write(ScriptedPeer::Response(200));
    }
}

/// The SDK alone, as the game would start it, against the server that the link names.
void StartDevice()
{
    Scene::DestroyEverything();
    Preferences::Close();
    Preferences::Open(Application::DataFolder() / "preferences.db");
    StorageManager::Instance().Init<StorageCommon, StorageMain, StorageDeco, StorageCatData>();
}

void RunFrame(double seconds)
{
    FrameLoop::Step(static_cast<float>(seconds));
}

/// Runs frames at the pace of the real clock, each a millisecond apart, until `done` or `longest` has gone by.
template <class Duration>
Duration RunRealFramesUntil(Duration longest, const std::function<bool()>& done)
{
    const auto start = std::chrono::steady_clock::now();
    for (auto last = start; last - start < longest && !done();) {
        const auto now = std::chrono::steady_clock::now();
        RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return std::min(std::chrono::duration_cast<Duration>(std::chrono::steady_clock::now() - start), longest);
}

/// The socket channel of a logged-in device, opened against a server of its own.
void OpenSocketAgainst(const ScriptedPeer& peer, std::optional<ServerLink>& link)
{
    link.emplace(ServerChoice{.url = peer.Url()});
    Reachability::Assume(true);
    StartDevice();
    ConfigurationController::Instance().Socket_IO_Enabled = true;
    APIManager::Instance().InitWebsocket();
}

/// Lets go of the peak, so that the next one measured is that of what follows.
void ForgetPeakMemory()
{
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

double ResidentMegabytes(const char* field)
{
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::strtod(line.c_str() + std::strlen(field), nullptr) / 1024;
    }
    return 0;
}

} // namespace

/// A first login on the game's own server, which leaves its token for the next run.
void LogInForRefusingPeers()
{
    const ServerLink link;
    StartDevice();
    bool done = false;
    AccountManager::Instance().Login([&](bool) { done = true; });
    while (!done) {
        Http::Settle();
        RunFrame(1.0 / 60);
    }
}

/// How often the socket channel connects in five seconds to a server that drops it at once, and how much memory an
/// API reply of 256 MiB takes before it fails.
void MeasureRefusingPeers()
{
    std::atomic<int> socketClients = 0;
    const ScriptedPeer peer{[&](ScriptedPeer::Connection& client) { Refuse(client, socketClients); }};
    const ServerLink link{ServerChoice{.url = peer.Url()}};
    Reachability::Assume(true);
    StartDevice();
    ConfigurationController::Instance().Socket_IO_Enabled = true;
    APIManager::Instance().InitWebsocket();
    const auto start = std::chrono::steady_clock::now();
    for (auto last = start; last - start < kDroppingSeconds;) {
        const auto now = std::chrono::steady_clock::now();
        RunFrame(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    Report("socket_connections_to_a_dropping_server_in_5s", socketClients);
    ConfigurationController::Instance().Socket_IO_Enabled = false;
    while (APIManager::Instance().WebsocketConnted())
        RunFrame(1.0 / 60);

    ForgetPeakMemory();
    const double before = ResidentMegabytes("VmRSS:");
    bool done = false;
    APIManager::Instance().Send(
        proto::CGetConfig{}, [&](const auto&) { done = true; },
        [&](ErrorCode, const std::string&, const auto*) { done = true; });
    while (!done)
        RunFrame(1.0 / 60);
    Report("memory_for_a_256mb_reply_mb", ResidentMegabytes("VmHWM:") - before);
}

/// How much memory a socket server takes that announces a million attachments and sends 256 MiB of them, and how
/// long the channel stays connected to a server that announces pings a billion seconds apart and then says nothing.
void MeasureHostileSocketServers()
{
    std::atomic<bool> flooded = false;
    {
        const ScriptedPeer flooding{[&](ScriptedPeer::Connection& client) {
            if (!Welcome(client, R"(0{"sid":"a","pingInterval":25000,"pingTimeout":5000})"))
                return;
            client.WriteMessage(R"(451000000-["/push","SHeartBeat",)" + std::string{kPlaceholder} + "]");
            const std::string frame = '\4' + std::string(kChunkBytes, 'x');
            for (std::size_t sent = 0; sent < kOversizedReplyBytes; sent += kChunkBytes)
                client.WriteMessage(frame, true);
            flooded = true;
            client.WaitForHangUp();
        }};
        std::optional<ServerLink> link;
        OpenSocketAgainst(flooding, link);
        ForgetPeakMemory();
        const double before = ResidentMegabytes("VmRSS:");
        RunRealFramesUntil(kLongestSilence, [&] { return flooded.load(); });
        Report("memory_for_a_million_socket_attachments_of_256mb_mb", ResidentMegabytes("VmHWM:") - before);
        ConfigurationController::Instance().Socket_IO_Enabled = false;
        APIManager::Instance().CloseWebsocket();
        RunFrame(1.0 / 60);
    }

    const ScriptedPeer silent{[](ScriptedPeer::Connection& client) {
        if (Welcome(client, R"(0{"sid":"a","pingInterval":1e12,"pingTimeout":1e12})"))
            client.WaitForHangUp();
    }};
    std::optional<ServerLink> link;
    OpenSocketAgainst(silent, link);
    RunRealFramesUntil(kLongestSilence, [] { return APIManager::Instance().WebsocketConnted(); });
    const auto held = RunRealFramesUntil(kLongestSilence, [] { return !APIManager::Instance().WebsocketConnted(); });
    Report("seconds_a_silent_socket_server_with_huge_ping_timings_stays_connected",
           std::chrono::duration<double>(held).count());
}

} // namespace lorimel::bench
