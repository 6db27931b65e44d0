#include "bench/ServerCalls.h"

#include "protocol/Routes.h"
#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "protocol/profile.pb.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace lorimel::bench {

double MillisSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

LoopbackConnection::LoopbackConnection(int port, std::chrono::seconds patience)
    : socket_{::socket(AF_INET, SOCK_STREAM, 0)}
{
    const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    ::setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port)), .sin_addr = {}};
    ::inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    connected_ = ::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) == 0;
}

LoopbackConnection::~LoopbackConnection()
{
    ::close(socket_);
}

bool LoopbackConnection::Send(std::string_view bytes)
{
    while (connected_ && !bytes.empty()) {
        const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return connected_;
}

std::string LoopbackConnection::Receive()
{
    std::string reply;
    std::array<char, 4096> buffer{};
    ssize_t received = 0;
    while ((received = ::recv(socket_, buffer.data(), buffer.size(), 0)) > 0)
        reply.append(buffer.data(), static_cast<std::size_t>(received));
    return reply;
}

std::string RequestFor(const proto::Message& message, const std::string& token, const std::string& secret, bool gzip)
{
    const proto::Body body = proto::Body::Seal(message, secret, gzip);
    const auto route = std::ranges::find(BaseRoutes(), message.GetDescriptor()->name(), &Route::request)->entry;
    const std::string compressed = body.gzipped ? fmt::format("{}: 1\r\n", proto::header::kGzip) : "";
    return fmt::format(
               "POST {} HTTP/1.1\r\nHost: 127.0.0.1\r\n{}: protobuf\r\n{}: {}\r\n{}: {}\r\n{}Content-Type: {}\r\n"
               "Content-Length: {}\r\n\r\n",
               route.uri, proto::header::kType, proto::header::kMethod, route.method, proto::header::kToken, token,
               compressed, proto::kBodyContentType, body.bytes.size()) +
           body.bytes;
}

std::string LoginRequest(int device, const std::string& secret)
{
    proto::CLogin login;
    login.set_device_id(fmt::format("bench device {}", device));
    login.set_checksum(Sha1::HashEx(login.device_id() + secret));
    return RequestFor(login, {}, secret);
}

std::optional<double> LogIn(int port, const std::string& request, std::chrono::seconds patience)
{
    const auto start = std::chrono::steady_clock::now();
    LoopbackConnection connection{port, patience};
    if (!connection.Send(request))
        return std::nullopt;
    if (!AnsweredBody(connection.Receive()))
        return std::nullopt;
    return MillisSince(start);
}

std::optional<std::string> AnsweredBody(const std::string& reply)
{
    const std::size_t body = reply.find("\r\n\r\n");
    if (body == std::string::npos || reply.find(fmt::format("\r\n{}: 0\r\n", proto::header::kErrorNumber)) > body)
        return std::nullopt;
    return reply.substr(body + 4);
}

std::string LargestSaveRequest(int port, const std::string& secret)
{
    proto::CLogin login;
    login.set_device_id("bench reader");
    login.set_checksum(Sha1::HashEx(login.device_id() + secret));
    const auto player = Call<proto::SLogin>(port, login, {}, secret);
    if (!player)
        throw std::runtime_error{"lorimel-server does not answer a login"};
    proto::CCreateProfile create;
    create.mutable_profile()->set_json(std::string(kLargestSaveBytes, 'x'));
    create.mutable_profile()->set_version(1);
    if (!Call<proto::SCreateProfile>(port, create, player->token(), secret))
        throw std::runtime_error{"lorimel-server does not keep the largest save"};
    return RequestFor(proto::CGetProfile{}, player->token(), secret);
}

rlim_t RaiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return RLIM_INFINITY;
    const rlim_t usual = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    return usual;
}

} // namespace lorimel::bench
