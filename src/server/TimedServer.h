/// An HTTP server that gives each connection a fixed time to deliver its whole request, so that a client that sends
/// a byte now and then, or nothing at all, holds one worker for that long at most and never stalls the others.
#pragma once

#include <httplib.h>

#include <chrono>

namespace lorimel::server {

class TimedServer final : public httplib::Server {
public:
    struct Limits {
        /// From the moment a worker takes the connection to the last byte of the request's body.
        std::chrono::milliseconds wholeRequest;
        /// The longest wait for any one read or write.
        std::chrono::milliseconds eachTransfer;
        std::size_t workers;
        /// Connections that the system holds while every worker is busy, before it turns new ones away.
        int backlog;
    };

    explicit TimedServer(Limits limits);

    /// Listens on the host with the backlog, on the port or a free one when it is 0. Gives the port, or -1.
    int Bind(const char* host, int port);

private:
    bool process_and_close_socket(socket_t socket) override;

    Limits limits_;
};

} // namespace lorimel::server
