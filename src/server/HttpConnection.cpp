#include "server/HttpLoop.h"

#include <boost/asio/write.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/status.hpp>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>

namespace lorimel::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using Clock = std::chrono::steady_clock;

constexpr int kBadRequest = 400;
constexpr int kUnsupportedMediaType = 415;
constexpr int kHeaderFieldsTooLarge = 431;
constexpr int kTooManyRequests = 429;
constexpr int kServiceUnavailable = 503;
/// A client past its share hears so only after this, so that one which asks again at once, on however many
/// connections, asks at most once a pause on each: refusing at once would let it keep the reading thread busy.
constexpr auto kPauseBeforeRefusing = std::chrono::seconds{1};
/// What a client that was kept waiting for room is told to wait before it asks again.
constexpr char kRetryAfterSeconds[] = "1";
constexpr std::size_t kPieceBytes = 16384;
/// A request refused before its end is read a little further once its answer has gone: closing on unread bytes
/// resets the connection, which can lose the answer before the client reads it.
constexpr auto kLingerTime = std::chrono::seconds{1};
constexpr std::size_t kLingerBytes = std::size_t{1} << 20;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
const boost::system::error_category& kParseErrors = http::make_error_code(http::error::need_more).category();

/// A value fit for a header line: no line break can end it early and start a header of its own.
std::string OnOneLine(std::string_view value)
{
    std::string line{value};
    std::ranges::replace_if(line, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; }, ' ');
    return line;
}

std::string Head(const Response& response)
{
    const auto status = http::int_to_status(static_cast<unsigned>(response.status));
    std::string head =
        "HTTP/1.1 " + std::to_string(response.status) + " " + std::string{http::obsolete_reason(status)} + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += OnOneLine(name) + ": " + OnOneLine(value) + "\r\n";
    const std::uint64_t length = response.file ? response.file->length : response.body.size();
    head += "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n";
    return head;
}

} // namespace

Connection::Connection(HttpServer::Loop& loop, asio::ip::tcp::socket socket)
    : loop_{loop},
      socket_{std::move(socket)},
      deadline_{loop.Context()},
      buffer_{loop.Limits().headerBytes + kPieceBytes},
      parser_{loop.Limits()}
{
}

void Connection::Start()
{
    boost::system::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay{true}, ignored);
    CloseAt(Clock::now() + loop_.Limits().headerTime);
    Read();
}

void Connection::Close()
{
    if (phase_ == Phase::Closed)
        return;
    // A request that is being handled holds its body until the handler is done with it.
    if (phase_ != Phase::Handling)
        loop_.ReleaseBody(*this);
    ReleaseReply();
    phase_ = Phase::Closed;
    loop_.Forget(*this);
    boost::system::error_code ignored;
    socket_.close(ignored);
    deadline_.cancel();
}

void Connection::Read()
{
    // Beast reads as much as the buffer has room for, at least 512 bytes: a body is taken in pieces as large as the
    // buffer may grow, or the reading thread would turn thousands of times for each large body.
    if (phase_ == Phase::Body)
        buffer_.reserve(buffer_.max_size());
    http::async_read_some(socket_, buffer_, parser_,
                          [self = shared_from_this()](boost::system::error_code error, std::size_t taken) {
                              self->OnRead(error, taken);
                          });
}

void Connection::OnRead(boost::system::error_code error, std::size_t taken)
{
    if (phase_ == Phase::Closed)
        return;
    loop_.Heard(*this);
    if (error == http::error::header_limit || (error == http::error::buffer_overflow && phase_ == Phase::Headers)) {
        Refuse(kHeaderFieldsTooLarge);
        return;
    }
    // Counted as they come off the wire, so that a body of chunk extensions, or of chunk sizes padded with zeros,
    // is held to the same bound as one of data.
    taken_ += taken;
    const bool endless = taken_ > loop_.Limits().headerBytes + loop_.Limits().droppedBodyBytes;
    if (error == http::error::body_limit || (endless && !error)) {
        error = http::error::body_limit;
        // Too large to read to its end: answered at once, as one a little too large is after it.
        parser_.Parsed().bodyTooLarge = true;
        parser_.Parsed().body.clear();
    } else if (error && error.category() == kParseErrors && error != http::error::end_of_stream &&
               error != http::error::partial_message) {
        // A chunk header without end overflows the buffer too.
        Refuse(kBadRequest);
        return;
    } else if (error) {
        Close();
        return;
    }

    if (phase_ == Phase::Headers && parser_.is_header_done()) {
        phase_ = Phase::Body;
        // Read now: the request goes to its handler before its answer is written.
        headOnly_ = parser_.Parsed().method == "HEAD";
        // Refused by its header alone: answered at once, whatever of its body is still to come or withheld.
        if (parser_.Refusal() != 0) {
            Refuse(parser_.Refusal());
            return;
        }
        if (!error && !parser_.is_done()) {
            CloseAt(Clock::now() + loop_.Limits().bodyTime);
            // Not a byte more is read until the body fits beside those of the other connections.
            bodyArrived = BodyArrived();
            if (!loop_.HoldBody(*this, parser_.BodyToHold()))
                return;
            // A client that waits for leave to send its body gets it once there is room for the body.
            if (parser_.ExpectsContinue()) {
                Continue();
                return;
            }
        }
    }
    if (!error && !parser_.is_done()) {
        Read();
        return;
    }

    phase_ = Phase::Handling;
    deadline_.cancel();
    // Nothing more is read from it: each connection carries one request. Freed now, since a crowd of connections
    // waiting for their handlers or taking their replies would otherwise each keep the room its headers took.
    buffer_.clear();
    buffer_.shrink_to_fit();
    loop_.Dispatch(shared_from_this(), std::move(parser_.Parsed()));
}

bool Connection::BodyArrived()
{
    const boost::optional<std::uint64_t> length = parser_.content_length();
    boost::system::error_code error;
    const std::size_t waiting = socket_.available(error);
    return length && !error && buffer_.size() + waiting >= *length;
}

void Connection::LetIn()
{
    CloseAt(Clock::now() + loop_.Limits().bodyTime);
    if (parser_.ExpectsContinue())
        Continue();
    else
        Read();
}

void Connection::Handled()
{
    loop_.ReleaseBody(*this);
}

void Connection::Refuse(int status)
{
    DropBody();
    Response refusal{.status = status};
    if (status == kUnsupportedMediaType)
        refusal.headers.emplace_back("Accept-Encoding", "identity");
    if (status == kServiceUnavailable)
        refusal.headers.emplace_back("Retry-After", kRetryAfterSeconds);
    Answer(std::move(refusal));
}

void Connection::DropBody()
{
    loop_.ReleaseBody(*this);
    std::string{}.swap(parser_.Parsed().body);
}

void Connection::Continue()
{
    asio::async_write(socket_, asio::buffer(kContinue),
                      [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                          if (self->phase_ == Phase::Closed)
                              return;
                          if (error)
                              self->Close();
                          else
                              self->Read();
                      });
}

void Connection::Answer(Response response)
{
    if (phase_ == Phase::Closed)
        return;
    phase_ = Phase::Writing;
    if (response.status == kTooManyRequests && !paused_) {
        paused_ = true;
        response_ = std::move(response);
        deadline_.expires_after(kPauseBeforeRefusing);
        deadline_.async_wait([self = shared_from_this()](boost::system::error_code error) {
            if (!error)
                self->Answer(std::move(self->response_));
        });
        return;
    }
    loop_.Heard(*this);
    response_ = std::move(response);
    loop_.HoldReply(*this, response_.body.size());
    head_ = Head(response_);
    Write();
}

void Connection::Write()
{
    // The head goes with the first piece of the body, so that a short response takes one packet.
    piece_ = std::exchange(head_, {});
    const std::uint64_t length = response_.file ? response_.file->length : response_.body.size();
    if (!headOnly_ && bodySent_ < length) {
        const std::size_t start = piece_.size();
        const auto size = static_cast<std::size_t>(std::min<std::uint64_t>(kPieceBytes, length - bodySent_));
        if (response_.file) {
            piece_.resize(start + size);
            const ssize_t read = ::pread(response_.file->file, piece_.data() + start, size,
                                         static_cast<off_t>(response_.file->offset + bodySent_));
            if (read <= 0) {
                Close();
                return;
            }
            piece_.resize(start + static_cast<std::size_t>(read));
        } else {
            piece_.append(response_.body, static_cast<std::size_t>(bodySent_), size);
        }
        bodySent_ += piece_.size() - start;
    }
    if (piece_.empty()) {
        ReleaseReply();
        boost::system::error_code ignored;
        socket_.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
        if (parser_.is_done()) {
            Close();
        } else {
            CloseAt(Clock::now() + kLingerTime);
            Linger();
        }
        return;
    }

    CloseAt(Clock::now() + loop_.Limits().eachWrite);
    asio::async_write(socket_, asio::buffer(piece_),
                      [self = shared_from_this()](boost::system::error_code error, std::size_t) {
                          if (self->phase_ == Phase::Closed)
                              return;
                          if (error) {
                              self->Close();
                              return;
                          }
                          self->loop_.Heard(*self);
                          self->Write();
                      });
}

void Connection::Linger()
{
    piece_.resize(kPieceBytes);
    socket_.async_read_some(asio::buffer(piece_),
                            [self = shared_from_this()](boost::system::error_code error, std::size_t count) {
                                if (self->phase_ == Phase::Closed)
                                    return;
                                self->lingered_ += count;
                                if (error || self->lingered_ > kLingerBytes)
                                    self->Close();
                                else
                                    self->Linger();
                            });
}

void Connection::ReleaseReply()
{
    loop_.ReleaseReply(*this);
    std::string{}.swap(response_.body);
}

void Connection::CloseAt(Clock::time_point deadline)
{
    deadline_.expires_at(deadline);
    deadline_.async_wait([self = shared_from_this()](boost::system::error_code error) {
        if (!error)
            self->Expire();
    });
}

void Connection::Expire()
{
    if (waiting)
        Refuse(kServiceUnavailable);
    else
        Close();
}

} // namespace lorimel::server
