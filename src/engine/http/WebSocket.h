/// A WebSocket client connection. It has no thread: its owner polls it for what has happened.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lorimel {

class WebSocket {
public:
    struct Event {
        /// `Refused` ends a connection that this side dropped because the server passed one of the bounds of
        /// `peer_limits`.
        enum class Kind { Opened, Text, Binary, Closed, Failed, Refused };

        Kind kind;
        /// The message, or what went wrong, in words for a developer.
        std::string data;
    };

    /// Starts to connect. "ws" and "http" are plain; "wss" and "https" use TLS and verify the certificate against the
    /// `TrustStore`, as HTTPS does.
    explicit WebSocket(const std::string& url);
    /// Drops the connection.
    ~WebSocket();

    /// Messages go out in order, and wait for the connection to open.
    void SendText(std::string text);
    void SendBinary(std::string bytes);

    /// Does whatever can be done without waiting, within the bounds of a frame. `Closed`, `Failed` or `Refused` is the
    /// last event.
    std::vector<Event> Poll();

private:
    class Connection;

    std::unique_ptr<Connection> connection_;
};

} // namespace lorimel
