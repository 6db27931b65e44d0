#include "app/ServerLink.h"
#include "bench/Benchmark.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/http/Http.h"
#include "engine/http/Reachability.h"
#include "engine/object/Scene.h"
#include "engine/preferences/Preferences.h"
#include "protocol/Sha1.h"
#include "protocol/root.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/core/storage/records/StorageCatData.h"
#include "sdk/core/storage/records/StorageCommon.h"
#include "sdk/core/storage/records/StorageDeco.h"
#include "sdk/core/storage/records/StorageMain.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIManager.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

namespace lorimel::bench {
namespace {

constexpr auto kDroppingSeconds = std::chrono::seconds{5};
constexpr std::size_t kOversizedReplyBytes = std::size_t{256} << 20;
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;
constexpr char kWebSocketGuid[] = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";

/// A server that lets a socket client in and drops it at once, and answers every other request with an endless body.
class RefusingPeer {
public:
    RefusingPeer() : listener_{::socket(AF_INET, SOCK_STREAM, 0)}
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (::bind(listener_, generic, size) || ::listen(listener_, SOMAXCONN) ||
            ::getsockname(listener_, generic, &size))
            throw std::runtime_error{"cannot listen on loopback"};
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread{[this] {
            for (int client = 0; (client = ::accept(listener_, nullptr, nullptr)) >= 0;)
                std::thread{[this, client] { Serve(client); }}.detach();
        }};
    }

    ~RefusingPeer()
    {
        ::shutdown(listener_, SHUT_RDWR);
        acceptor_.join();
        ::close(listener_);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

    std::atomic<int> socketClients = 0;

private:
    void Serve(int client)
    {
        std::string request;
        for (char letter = 0; !request.ends_with("\r\n\r\n") && ::recv(client, &letter, 1, 0) == 1;)
            request += letter;
        if (const auto key = KeyOf(request); !key.empty()) {
            ++socketClients;
            Write(client, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                          "Sec-WebSocket-Accept: " +
                              Sha1::Hash(key + kWebSocketGuid) + "\r\n\r\n");
            const std::string open = R"(0{"sid":"a","upgrades":[],"pingInterval":25000,"pingTimeout":5000})";
            Write(client, std::string{'\x81', static_cast<char>(open.size())} + open +
                              "\x81\x02"
                              "40");
        } else if (request.starts_with("POST")) {
            // Without a length, so that only the bytes themselves can show how long it is.
            Write(client, "HTTP/1.1 200 OK\r\nx-errno: 0\r\nx-errmsg: ok\r\nTransfer-Encoding: chunked\r\n\r\n");
            const std::string chunk = fmt::format("{:x}\r\n{}\r\n", kChunkBytes, std::string(kChunkBytes, 'x'));
            for (std::size_t sent = 0; sent < kOversizedReplyBytes && Write(client, chunk); sent += kChunkBytes) {
            }
            Write(client, "0\r\n\r\n");
        } else {
            Write(client, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        }
        ::shutdown(client, SHUT_RDWR);
        ::close(client);
    }

    static std::string KeyOf(const std::string& request)
    {
        for (const std::string& line : Split(request, '\n')) {
            if (ToLower(line).starts_with("sec-websocket-key:"))
                return std::string{Trim(std::string_view{line}.substr(line.find(':') + 1))};
        }
        return {};
    }

    static bool Write(int client, std::string_view bytes)
    {
        return ::send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
    }

    int listener_;
    int port_ = 0;
    std::thread acceptor_;
};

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
    const RefusingPeer peer;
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
    Report("socket_connections_to_a_dropping_server_in_5s", peer.socketClients);
    ConfigurationController::Instance().Socket_IO_Enabled = false;
    while (APIManager::Instance().WebsocketConnted())
        RunFrame(1.0 / 60);

    const double before = ResidentMegabytes("VmRSS:");
    bool done = false;
    APIManager::Instance().Send(
        proto::CGetConfig{}, [&](const auto&) { done = true; },
        [&](ErrorCode, const std::string&, const auto*) { done = true; });
    while (!done)
        RunFrame(1.0 / 60);
    Report("memory_for_a_256mb_reply_mb", ResidentMegabytes("VmHWM:") - before);
}

} // namespace lorimel::bench
