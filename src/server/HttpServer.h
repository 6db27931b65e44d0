/// The HTTP/1.1 server under the game API and the resource server, for clients that may be hostile. One thread reads
/// and writes every connection as its bytes come, so that a slow, silent or flooding client holds nothing but its own
/// connection; the handlers run on threads of their own, so that a slow one stalls no reading. Each connection
/// carries one request, within `ServerLimits`.
#pragma once

#include "server/HttpMessages.h"
#include "server/ServerLimits.h"

#include <functional>
#include <memory>

namespace lorimel::server {

class HttpServer {
public:
    /// Called from the handler threads (`ServerLimits::handlerThreads`, and one for large bodies), as many at once.
    using Handler = std::function<Response(const Request&)>;
    /// What the handler's work on a request comes to, in bytes of the body that it reads: a compressed body weighs
    /// what it unpacks to. One heavier than `ServerLimits::smallBody` is handled in the lane of large ones. Called on
    /// the reading thread, once the request is whole, so it must be cheap; unset, a request weighs its body.
    using Weigh = std::function<std::size_t(const Request&)>;
    /// Whose request it is, for `ServerLimits::requestsInFlight`; empty for a request of nobody in particular, which
    /// that bound leaves alone. Called on the reading thread.
    using Asker = std::function<std::string(const Request&)>;

    /// Listening on loopback when this returns, on the port or a free one when it is 0. Throws when it cannot.
    HttpServer(const ServerLimits& limits, Handler handler, int port, Weigh weigh = {}, Asker asker = {});
    /// Closes every connection and returns once every thread of the server has ended.
    ~HttpServer();

    int Port() const;
    /// The most that request bodies have held at once, over all connections, since the server started: at most
    /// `ServerLimits::heldBodies`.
    std::size_t MostBodyBytesHeld() const;

    class Loop;

private:
    std::unique_ptr<Loop> loop_;
};

} // namespace lorimel::server
