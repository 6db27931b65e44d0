#include "server/HttpLoop.h"

#include <boost/asio/post.hpp>
#include <sys/resource.h>

#include <future>
#include <mutex>
#include <optional>

namespace lorimel::server {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

constexpr char kLoopback[] = "127.0.0.1";
/// Room for a burst of connections: a shorter queue makes the system drop them, and their clients retry after a second.
constexpr int kBacklog = 4096;
/// Descriptors left to the rest of the process: the game's files, its window, its own connections.
constexpr rlim_t kDescriptorsForTheRest = 128;
constexpr auto kAcceptPause = std::chrono::milliseconds{20};
constexpr int kInternalError = 500;
constexpr int kTooManyRequests = 429;
/// What an asker with too many requests in flight is told to wait: about as long as a few of the longest take.
constexpr char kBusyAskerRetrySeconds[] = "1";
/// Bodies larger than `ServerLimits::smallBody` are handled on a thread of their own, one at a time: the work is the
/// API's, under its lock, and their memory stays with one thread.
constexpr std::size_t kLargeBodyThreads = 1;

/// Raises the soft limit of open files to the hard one, once a process. Gives the soft limit then.
rlim_t RaiseOpenFileLimit()
{
    static const rlim_t raised = [] {
        rlimit limit{};
        if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
            return rlim_t{FOPEN_MAX};
        if (limit.rlim_cur < limit.rlim_max) {
            rlimit wanted = limit;
            wanted.rlim_cur = limit.rlim_max;
            if (::setrlimit(RLIMIT_NOFILE, &wanted) == 0)
                limit = wanted;
        }
        return limit.rlim_cur;
    }();
    return raised;
}

std::size_t MostConnections(const ServerLimits& limits)
{
    const rlim_t files = RaiseOpenFileLimit();
    const rlim_t forConnections = files > 2 * kDescriptorsForTheRest ? files - kDescriptorsForTheRest : files / 2;
    return std::max<std::size_t>(1, std::min<std::size_t>(limits.connections, forConnections));
}

Response Handled(const HttpServer::Handler& handler, const Request& request)
{
    try {
        return handler(request);
    } catch (const std::exception&) {
        return {.status = kInternalError};
    }
}

} // namespace

HttpServer::Loop::Loop(const ServerLimits& limits, Handler handler, int port, Weigh weigh, Asker asker)
    : limits_{limits},
      handler_{std::move(handler)},
      weigh_{std::move(weigh)},
      asker_{std::move(asker)},
      mostConnections_{MostConnections(limits)},
      work_{context_.get_executor()},
      acceptor_{context_},
      acceptPause_{context_},
      shedding_{context_},
      handlers_{limits.handlerThreads},
      largeHandlers_{kLargeBodyThreads}
{
    const tcp::endpoint endpoint{asio::ip::make_address(kLoopback), static_cast<asio::ip::port_type>(port)};
    boost::system::error_code error;
    acceptor_.open(endpoint.protocol(), error);
    // Lets a server come back on its port at once after a stop; one on a port that is listening is still refused.
    if (!error)
        acceptor_.set_option(tcp::acceptor::reuse_address{true}, error);
    if (!error)
        acceptor_.bind(endpoint, error);
    if (!error)
        acceptor_.listen(kBacklog, error);
    if (error)
        throw std::runtime_error{"the server cannot listen on port " + std::to_string(port) + ": " + error.message()};
    port_ = acceptor_.local_endpoint().port();
    Accept();
    thread_ = std::thread{[this] { Run(); }};
}

HttpServer::Loop::~Loop()
{
    std::promise<void> closed;
    asio::post(context_, [&] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
        acceptPause_.cancel();
        shedding_.cancel();
        while (!connections_.empty())
            connections_.front()->Close();
        closed.set_value();
    });
    closed.get_future().wait();
    // What the handlers still answer finds its connection closed.
    handlers_.join();
    largeHandlers_.join();
    work_.reset();
    thread_.join();
}

void HttpServer::Loop::Run()
{
    // What fails in one connection, short of memory say, is that connection's loss; the others are still served.
    for (;;) {
        try {
            context_.run();
            return;
        } catch (const std::exception&) {
        }
    }
}

void HttpServer::Loop::Dispatch(std::shared_ptr<Connection> connection, Request request)
{
    std::string asker = asker_ ? asker_(request) : std::string{};
    if (!asker.empty()) {
        std::size_t& inFlight = inFlight_[asker];
        if (inFlight >= limits_.requestsInFlight) {
            // Refused before it costs a handler anything: one client's flood waits in its own queue.
            connection->Handled();
            connection->Answer({.status = kTooManyRequests, .headers = {{"Retry-After", kBusyAskerRetrySeconds}}});
            return;
        }
        ++inFlight;
    }
    const bool large = (weigh_ ? weigh_(request) : request.body.size()) > limits_.smallBody;
    ready_.emplace(large, Job{std::move(connection), std::move(request), std::move(asker)});
    HandleNext();
}

void HttpServer::Loop::Finish(const Job& job)
{
    if (job.asker.empty())
        return;
    const auto counted = inFlight_.find(job.asker);
    if (counted != inFlight_.end() && --counted->second == 0)
        inFlight_.erase(counted);
}

void HttpServer::Loop::HandleNext()
{
    for (const bool large : {false, true}) {
        std::size_t& handling = large ? largeHandling_ : smallHandling_;
        const std::size_t threads = large ? kLargeBodyThreads : limits_.handlerThreads;
        for (auto first = ready_.lower_bound(large);
             acceptor_.is_open() && handling < threads && first != ready_.end() && first->first == large;
             first = ready_.lower_bound(large)) {
            Job next = std::move(ready_.extract(first).mapped());
            if (next.connection->Closed()) {
                Finish(next);
                ReleaseBody(*next.connection);
                continue;
            }
            ++handling;
            asio::post(large ? largeHandlers_ : handlers_, [this, large, next = std::move(next)]() mutable {
                Response response = Handled(handler_, next.request);
                // Freed here, before the loop counts its bytes as free.
                next.request = {};
                asio::post(context_, [this, large, next = std::move(next), response = std::move(response)]() mutable {
                    --(large ? largeHandling_ : smallHandling_);
                    Finish(next);
                    next.connection->Handled();
                    next.connection->Answer(std::move(response));
                    HandleNext();
                });
            });
        }
    }
}

bool HttpServer::Loop::Fits(std::size_t bytes, bool arrived) const
{
    const std::size_t room = limits_.heldBodies - std::min(limits_.heldForSmallBodies, limits_.heldBodies);
    // The room kept for small bodies goes only to those that are all there, which are handled and let go of it at
    // once: bodies still to come, however many, can never hold it.
    if (bytes <= limits_.smallBody)
        return bodyBytesHeld_ + bytes <= (arrived ? limits_.heldBodies : room);
    // A body that could never fit is let in alone, so that limits below the size of a body stop none for ever.
    return bodyBytesHeld_ + bytes <= room || (bytes > room && largeBodyBytesHeld_ == 0);
}

bool HttpServer::Loop::HoldBody(Connection& connection, std::size_t bytes)
{
    // Within the share of its own connection, which the cap on connections bounds: it never waits.
    if (bytes <= limits_.unheldBody) {
        connection.bodyHeld = 0;
        return true;
    }
    connection.bodyHeld = bytes;
    if (!Fits(bytes, connection.bodyArrived)) {
        connection.waiting = true;
        connection.waitingPlace = waiting_.insert(waiting_.end(), &connection);
        // After this turn, since closing a connection lets waiting ones in, this one among them.
        if (!shedArmed_) {
            shedArmed_ = true;
            asio::post(context_, [this] { ShedSlowBodies(); });
        }
        return false;
    }
    connection.heldSince = std::chrono::steady_clock::now();
    bodyBytesHeld_ += bytes;
    if (bytes > limits_.smallBody)
        largeBodyBytesHeld_ += bytes;
    mostBodyBytesHeld_ = std::max(mostBodyBytesHeld_.load(), bodyBytesHeld_);
    return true;
}

void HttpServer::Loop::ReleaseBody(Connection& connection)
{
    const std::size_t bytes = std::exchange(connection.bodyHeld, 0);
    if (connection.waiting) {
        waiting_.erase(connection.waitingPlace);
        connection.waiting = false;
        return;
    }
    if (bytes == 0)
        return;
    bodyBytesHeld_ -= bytes;
    if (bytes > limits_.smallBody)
        largeBodyBytesHeld_ -= bytes;
    LetIn();
}

void HttpServer::Loop::LetIn()
{
    for (auto each = waiting_.begin(); each != waiting_.end();) {
        Connection& connection = **each;
        if (!Fits(connection.bodyHeld, connection.bodyArrived)) {
            ++each;
            continue;
        }
        each = waiting_.erase(each);
        connection.waiting = false;
        HoldBody(connection, connection.bodyHeld);
        connection.LetIn();
    }
}

void HttpServer::Loop::ShedSlowBodies()
{
    shedArmed_ = false;
    const auto now = std::chrono::steady_clock::now();
    std::optional<std::chrono::steady_clock::time_point> nextDue;
    while (!waiting_.empty()) {
        Connection* slowest = nullptr;
        for (Connection* connection : connections_) {
            if (connection->ArrivingBody() && (!slowest || connection->heldSince < slowest->heldSince))
                slowest = connection;
        }
        if (!slowest)
            break;
        if (now - slowest->heldSince < limits_.slowBodyTime) {
            nextDue = slowest->heldSince + limits_.slowBodyTime;
            break;
        }
        // Its room goes to those that wait, the longest waiting first.
        slowest->Close();
    }
    if (waiting_.empty() || !nextDue)
        return;
    shedArmed_ = true;
    shedding_.expires_at(*nextDue);
    shedding_.async_wait([this](boost::system::error_code error) {
        shedArmed_ = false;
        if (!error)
            ShedSlowBodies();
    });
}

void HttpServer::Loop::HoldReply(Connection& connection, std::size_t bytes)
{
    if (bytes == 0)
        return;
    // One reply larger than the whole budget is still sent, alone.
    while (replyBytesHeld_ + bytes > limits_.heldReplies && !replying_.empty())
        replying_.front()->Close();
    connection.replyHeld = bytes;
    connection.replyingPlace = replying_.insert(replying_.end(), &connection);
    replyBytesHeld_ += bytes;
}

void HttpServer::Loop::ReleaseReply(Connection& connection)
{
    if (connection.replyHeld == 0)
        return;
    replyBytesHeld_ -= std::exchange(connection.replyHeld, 0);
    replying_.erase(connection.replyingPlace);
}

void HttpServer::Loop::Heard(Connection& connection)
{
    connections_.splice(connections_.end(), connections_, connection.place);
}

void HttpServer::Loop::Forget(Connection& connection)
{
    connections_.erase(connection.place);
}

void HttpServer::Loop::Accept()
{
    acceptor_.async_accept(
        [this](boost::system::error_code error, tcp::socket socket) { OnAccepted(error, std::move(socket)); });
}

void HttpServer::Loop::OnAccepted(boost::system::error_code error, tcp::socket socket)
{
    if (error == asio::error::operation_aborted || !acceptor_.is_open())
        return;
    if (error) {
        // Out of descriptors: make room, and try again shortly rather than spin.
        if (error == asio::error::no_descriptors)
            CloseQuietest();
        acceptPause_.expires_after(kAcceptPause);
        acceptPause_.async_wait([this](boost::system::error_code paused) {
            if (!paused)
                Accept();
        });
        return;
    }
    if (connections_.size() >= mostConnections_ && !CloseQuietest()) {
        socket.close(error);
    } else {
        auto connection = std::make_shared<Connection>(*this, std::move(socket));
        connection->place = connections_.insert(connections_.end(), connection.get());
        connection->Start();
    }
    Accept();
}

bool HttpServer::Loop::CloseQuietest()
{
    const auto quietest = std::ranges::find_if(connections_, [](const Connection* each) { return !each->Busy(); });
    if (quietest == connections_.end())
        return false;
    (*quietest)->Close();
    return true;
}

HttpServer::HttpServer(const ServerLimits& limits, Handler handler, int port, Weigh weigh, Asker asker)
    : loop_{std::make_unique<Loop>(limits, std::move(handler), port, std::move(weigh), std::move(asker))}
{
}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const
{
    return loop_->Port();
}

std::size_t HttpServer::MostBodyBytesHeld() const
{
    return loop_->MostBodyBytesHeld();
}

} // namespace lorimel::server
