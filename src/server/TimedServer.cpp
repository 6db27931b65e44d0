/*
 * Serves each connection through a stream that holds one deadline for reading the whole request.
 * Binding opens the port and widens its backlog; the library then passes each accepted socket to a
 * worker of the pool, which wraps it in the stream, has one request parsed and answered over it,
 * and closes it. Reads draw on a buffer and fail once the deadline has passed, while each write
 * waits on a limit of its own.
 */
#include "server/TimedServer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace lorimel::server {
namespace {

using Clock = std::chrono::steady_clock;

// A deadline already past gives 0, so that poll returns at once: a negative number would make it
// wait forever. With a cap of 5000, 8000 ms left gives 5000 and 300 ms left gives 300.
int MillisUntil(Clock::time_point deadline, std::chrono::milliseconds cap)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::clamp(left, std::chrono::milliseconds{0}, cap).count());
}

/// Runs a system call again when a signal interrupted it.
template <class Call>
ssize_t Retried(Call call)
{
    ssize_t result = 0;
    do
        result = call();
    while (result < 0 && errno == EINTR);
    return result;
}

// True also when the socket has failed or hung up, so that the recv or send that follows reports
// it; a timeout is false.
bool Await(int socket, short event, int millis)
{
    pollfd watched{.fd = socket, .events = event, .revents = 0};
    return Retried([&] { return ::poll(&watched, 1, millis); }) > 0;
}

// An address of another family leaves the port as it was and the text empty.
void Describe(const sockaddr_storage& address, std::string& ip, int& port)
{
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

/// A connection whose reads fail once the request's time is up, however steadily its bytes trickle in.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(socket_t socket, const TimedServer::Limits& limits)
        : socket_{socket}, deadline_{Clock::now() + limits.wholeRequest}, eachTransfer_{limits.eachTransfer}
    {
    }

    // Bytes already in the buffer count, since poll no longer sees them in the socket.
    bool is_readable() const override
    {
        return offset_ < filled_ || Await(socket_, POLLIN, MillisUntil(deadline_, eachTransfer_));
    }

    // The deadline plays no part here, so a request that used up its time can still be answered.
    bool is_writable() const override { return Await(socket_, POLLOUT, static_cast<int>(eachTransfer_.count())); }

    ssize_t read(char* bytes, std::size_t size) override
    {
        // The request line and headers are read a byte at a time, so they come from a buffer.
        if (offset_ == filled_) {
            // The clock is asked first because poll, even with no time to wait, reports bytes that
            // have already come, and a steady trickle would pass.
            if (Clock::now() >= deadline_ || !is_readable())
                return -1;
            const ssize_t received = Retried([&] { return ::recv(socket_, buffer_.data(), buffer_.size(), 0); });
            if (received <= 0)
                return received;
            offset_ = 0;
            filled_ = static_cast<std::size_t>(received);
        }
        // May give less than was asked: with 30 bytes left, a read of 100 returns 30, and the next
        // one goes to the socket.
        const std::size_t count = std::min(size, filled_ - offset_);
        std::memcpy(bytes, buffer_.data() + offset_, count);
        offset_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override
    {
        if (!is_writable())
            return -1;
        // Without the flag, writing to a connection that the client closed raises SIGPIPE, which
        // by default ends the process.
        return Retried([&] { return ::send(socket_, bytes, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override
    {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }

    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    Clock::time_point deadline_;
    std::chrono::milliseconds eachTransfer_;
    std::array<char, 4096> buffer_{};
    // The unread bytes lie from `offset_` up to `filled_`; when the two are equal the buffer is
    // empty.
    std::size_t offset_ = 0;
    std::size_t filled_ = 0;
};

} // namespace

TimedServer::TimedServer(Limits limits) : limits_{limits}
{
    new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool{workers}; };
}

int TimedServer::Bind(const char* host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    // The library listens with a backlog of its own, far too short for a burst of clients; a second call widens it.
    if (bound > 0 && ::listen(svr_sock_, limits_.backlog) != 0)
        return -1;
    return bound;
}

bool TimedServer::process_and_close_socket(socket_t socket)
{
    const int on = 1;
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // One request a connection: a client left waiting for a second one would hold a worker for nothing.
    bool served = false;
    // Once the listening socket is gone, a connection still queued is closed unanswered.
    if (svr_sock_ != INVALID_SOCKET) {
        DeadlineStream stream{socket, limits_};
        bool closed = false;
        served = process_request(stream, true, closed, nullptr);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
}

} // namespace lorimel::server
