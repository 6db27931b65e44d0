/// The inside of `HttpServer`: the thread that reads and writes every connection, and the connections themselves.
/// Everything here but the handlers runs on that one thread. Included by the server's own sources only.
#pragma once

#include "server/HttpServer.h"
#include "server/RequestParser.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <atomic>
#include <list>
#include <map>
#include <thread>

namespace lorimel::server {

class Connection;

class HttpServer::Loop {
public:
    Loop(const ServerLimits& limits, Handler handler, int port, Weigh weigh, Asker asker);
    ~Loop();

    int Port() const { return port_; }
    const ServerLimits& Limits() const { return limits_; }
    boost::asio::io_context& Context() { return context_; }

    /// Runs the handler on a handler thread, light requests first, and has the connection send what it gives; answers
    /// 429 at once a request whose asker has as many in flight as it may.
    void Dispatch(std::shared_ptr<Connection> connection, Request request);
    /// The connection has just heard from its client, or the client has taken some of its reply.
    void Heard(Connection& connection);
    void Forget(Connection& connection);

    /// Counts the connection's body as held, when it fits within `ServerLimits::heldBodies`; otherwise the connection
    /// waits, unread, until it does: `Connection::LetIn` says when.
    bool HoldBody(Connection& connection, std::size_t bytes);
    /// Stops counting what the connection held of its body or its reply, or stops its wait.
    void ReleaseBody(Connection& connection);
    /// Counts the connection's reply as held, and makes room for it within `ServerLimits::heldReplies`.
    void HoldReply(Connection& connection, std::size_t bytes);
    void ReleaseReply(Connection& connection);
    /// The most that bodies have held at once since the server started.
    std::size_t MostBodyBytesHeld() const { return mostBodyBytesHeld_; }

private:
    void Run();
    void Accept();
    void OnAccepted(boost::system::error_code error, boost::asio::ip::tcp::socket socket);
    /// Closes the connection that has been quiet the longest, unless every one is waiting for its handler.
    bool CloseQuietest();
    /// Whether a body of that size fits beside those held, `arrived` whole in the buffers or still to come.
    bool Fits(std::size_t bytes, bool arrived) const;
    /// Lets in the waiting bodies that fit now, the longest waiting first.
    void LetIn();
    /// While a body waits for room, closes the connections whose bodies have held theirs for longer than
    /// `ServerLimits::slowBodyTime` and still arrive, the oldest first; then looks again once the next may be due.
    void ShedSlowBodies();
    /// Hands the next request to a handler thread, when one is free and the replies leave room.
    void HandleNext();

    /// A request read whole, waiting for its handler or being handled.
    struct Job {
        std::shared_ptr<Connection> connection;
        Request request;
        std::string asker;
    };

    /// Stops counting the job among its asker's requests in flight.
    void Finish(const Job& job);

    const ServerLimits limits_;
    const Handler handler_;
    const Weigh weigh_;
    const Asker asker_;
    const std::size_t mostConnections_;
    boost::asio::io_context context_;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work_;
    boost::asio::ip::tcp::acceptor acceptor_;
    /// For a pause in accepting when the process has no descriptor left.
    boost::asio::steady_timer acceptPause_;
    /// For the next look at slow bodies, while bodies wait.
    boost::asio::steady_timer shedding_;
    bool shedArmed_ = false;
    /// Quietest first.
    std::list<Connection*> connections_;
    /// Those whose bodies wait for room, in the order they came.
    std::list<Connection*> waiting_;
    std::size_t bodyBytesHeld_ = 0;
    /// Of `bodyBytesHeld_`, what bodies larger than `ServerLimits::smallBody` hold.
    std::size_t largeBodyBytesHeld_ = 0;
    std::atomic<std::size_t> mostBodyBytesHeld_ = 0;
    std::size_t replyBytesHeld_ = 0;
    /// Those whose replies are held, the one written the longest first.
    std::list<Connection*> replying_;
    /// Requests read whole and waiting for a handler: light ones first, then in the order they came.
    std::multimap<bool, Job> ready_;
    /// Requests queued or being handled, by asker.
    std::map<std::string, std::size_t, std::less<>> inFlight_;
    std::size_t smallHandling_ = 0;
    /// Those with bodies larger than `ServerLimits::smallBody`.
    std::size_t largeHandling_ = 0;
    int port_ = 0;
    boost::asio::thread_pool handlers_;
    boost::asio::thread_pool largeHandlers_;
    std::thread thread_;
};

/// One client's connection, which carries one request and its response.
class Connection final : public std::enable_shared_from_this<Connection> {
public:
    Connection(HttpServer::Loop& loop, boost::asio::ip::tcp::socket socket);

    void Start();
    /// Hangs up at once, whatever it was doing.
    void Close();
    void Answer(Response response);

    /// Waiting for its handler, so closing it would waste the work.
    bool Busy() const { return phase_ == Phase::Handling; }
    bool Closed() const { return phase_ == Phase::Closed; }
    /// There is room for its body now, which it has been waiting for: it reads it.
    void LetIn();
    /// Its request has been handled, and the memory of its body is free.
    void Handled();

    std::list<Connection*>::iterator place;
    /// What the loop counts of its body as held; while it waits, what it would hold.
    std::size_t bodyHeld = 0;
    bool waiting = false;
    /// The whole body had arrived by the time its head was read, so that it is read and handled at once.
    bool bodyArrived = false;
    std::list<Connection*>::iterator waitingPlace;
    /// When its body was given its room.
    std::chrono::steady_clock::time_point heldSince;
    /// Its body holds room and is still arriving.
    bool ArrivingBody() const { return phase_ == Phase::Body && !waiting && bodyHeld > 0; }
    /// What the loop counts of its reply as held.
    std::size_t replyHeld = 0;
    std::list<Connection*>::iterator replyingPlace;

private:
    enum class Phase { Headers, Body, Handling, Writing, Closed };

    void Read();
    void OnRead(boost::system::error_code error, std::size_t taken);
    void Refuse(int status);
    void Continue();
    /// Writes the next piece of the response, or ends the connection after the last.
    void Write();
    /// Reads and drops what the client still sends, for a while, before hanging up.
    void Linger();
    /// Closes the connection at that time, unless it is armed again before; one whose body still waits for room is
    /// answered that the server is busy.
    void CloseAt(std::chrono::steady_clock::time_point deadline);
    void Expire();
    /// Whether the rest of the body is in the buffers already, ours and the kernel's.
    bool BodyArrived();
    /// Frees the body as it stands, when it will not be handled.
    void DropBody();
    void ReleaseReply();

    HttpServer::Loop& loop_;
    boost::asio::ip::tcp::socket socket_;
    boost::asio::steady_timer deadline_;
    boost::beast::flat_buffer buffer_;
    RequestParser parser_;
    Phase phase_ = Phase::Headers;
    bool headOnly_ = false;
    /// Its refusal as a client past its share has waited its pause.
    bool paused_ = false;
    std::string head_;
    Response response_;
    /// Bytes of the request that the parser has taken, its framing included.
    std::uint64_t taken_ = 0;
    std::uint64_t bodySent_ = 0;
    std::size_t lingered_ = 0;
    std::string piece_;
};

} // namespace lorimel::server
