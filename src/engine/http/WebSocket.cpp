/*
 * Runs a WebSocket client as a chain of Asio operations: resolve, connect, TLS handshake if the
 * address asks for it, WebSocket handshake, then reading and writing side by side. Each completed
 * operation starts the next through Then, and the handlers run only inside Poll. Messages to send
 * wait in outbox_, and what happens gathers in events_ until Poll hands it over. The first error
 * or passed limit goes through Finish, after which Poll runs no further handler.
 */
#include "engine/http/WebSocket.h"

#include "engine/http/PeerLimits.h"
#include "engine/http/TrustStore.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <curl/curl.h>
#include <fmt/format.h>
#include <openssl/err.h>

#include <deque>
#include <optional>

namespace lorimel {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Kind = WebSocket::Event::Kind;

struct Address {
    explicit Address(const std::string& url)
    {
        const bool socketScheme = url.starts_with("ws");
        const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed{curl_url(), curl_url_cleanup};
        curl_url_set(parsed.get(), CURLUPART_URL, (socketScheme ? "http" + url.substr(2) : url).c_str(), 0);
        const auto part = [&](CURLUPart which) {
            char* text = nullptr;
            curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
            const std::unique_ptr<char, void (*)(void*)> owner{text, curl_free};
            return std::string{text ? text : ""};
        };
        secure = part(CURLUPART_SCHEME) == "https";
        host = part(CURLUPART_HOST);
        port = part(CURLUPART_PORT);
        target = part(CURLUPART_PATH);
        if (const std::string query = part(CURLUPART_QUERY); !query.empty())
            target += "?" + query;
    }

    bool secure;
    std::string host;
    std::string port;
    std::string target;
};

} // namespace

class WebSocket::Connection {
public:
    explicit Connection(Address address) : address_{std::move(address)}
    {
        if (address_.secure) {
            if (const auto problem = MakeSecureStream()) {
                // No operation has been started and neither stream exists, but ended_ is now set,
                // so Send ignores messages and the first Poll just hands over the Failed event.
                Fail(*problem);
                return;
            }
        } else {
            plain_.emplace(context_);
        }
        WithStream([](auto& stream) { stream.read_message_max(peer_limits::kMaxSocketPacketBytes); });
        resolver_.async_resolve(address_.host, address_.port, Then(&Connection::Connect));
    }

    void Send(Event message)
    {
        if (ended_)
            return;
        if (outbox_.size() >= peer_limits::kMaxUnsentSocketMessages) {
            Finish(Kind::Refused,
                   fmt::format("the server takes nothing that is sent to it, and {} messages wait to go out",
                               peer_limits::kMaxUnsentSocketMessages));
            return;
        }
        outbox_.push_back(std::move(message));
        // A message stays at the front until it is written, so a size of 1 after the push means
        // that no write is under way. At 2, OnWritten will get to it; starting here as well would
        // break Beast's rule of one write at a time.
        if (open_ && outbox_.size() == 1)
            WriteNext();
    }

    std::vector<Event> Poll()
    {
        // A context that has run out of work stays stopped, and would run nothing more until it is
        // restarted.
        context_.restart();
        polledBytes_ = 0;
        // Each step runs one handler, and a message may take several. The bytes are checked
        // between steps, so the message that passes the limit is still delivered whole.
        for (int step = 0; step < peer_limits::kMaxSocketMessagesPerFrame && !ended_ &&
                           polledBytes_ < peer_limits::kMaxSocketBytesPerFrame;
             ++step) {
            if (context_.poll_one() == 0)
                break;
        }
        return std::exchange(events_, {});
    }

private:
    /// A completion handler that goes on with `next` unless the operation failed.
    template <class... Results>
    std::function<void(beast::error_code, Results...)> Then(void (Connection::*next)(Results...))
    {
        // Capturing `this` holds because context_ belongs to the connection: handlers that have
        // not run are destroyed with it, not called.
        return [this, next](beast::error_code error, Results... results) {
            if (error)
                End(error);
            else
                (this->*next)(results...);
        };
    }

    template <class Action>
    void WithStream(Action action)
    {
        if (secure_)
            action(*secure_);
        else
            action(*plain_);
    }

    tcp::socket& Socket() { return secure_ ? secure_->next_layer().next_layer() : plain_->next_layer(); }

    /// Gives what keeps it from trusting any server, when something does.
    std::optional<std::string> MakeSecureStream()
    {
        tls_.emplace(asio::ssl::context::tls_client);
        if (auto problem = TrustStore::Apply(tls_->native_handle()))
            return problem;
        // The stream takes its settings over from the context when it is made, so trust and
        // verification must be set up before secure_ is. The callback adds the check that the
        // certificate is for this host, which a valid chain alone does not show.
        tls_->set_verify_mode(asio::ssl::verify_peer);
        tls_->set_verify_callback(asio::ssl::host_name_verification{address_.host});
        secure_.emplace(context_, *tls_);
        SSL_set_tlsext_host_name(secure_->next_layer().native_handle(), address_.host.c_str());
        return std::nullopt;
    }

    void Connect(tcp::resolver::results_type endpoints)
    {
        asio::async_connect(Socket(), endpoints, Then(&Connection::Secure));
    }

    void Secure(tcp::endpoint)
    {
        beast::error_code ignored;
        // Small messages go out at once instead of being gathered. A socket that refuses the
        // option still works, so the error is dropped.
        Socket().set_option(tcp::no_delay{true}, ignored);
        if (secure_)
            secure_->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Connection::Upgrade));
        else
            Upgrade();
    }

    void Upgrade()
    {
        WithStream([this](auto& stream) {
            stream.async_handshake(upgrade_, address_.host + ":" + address_.port, address_.target,
                                   Then(&Connection::OnOpened));
        });
    }

    void OnOpened()
    {
        open_ = true;
        // Pushed before the first read starts, so Opened comes ahead of every message. WriteNext
        // then starts on what was sent while connecting.
        events_.push_back({Kind::Opened});
        ReadNext();
        WriteNext();
    }

    void ReadNext()
    {
        WithStream([this](auto& stream) { stream.async_read(inbox_, Then(&Connection::OnRead)); });
    }

    void OnRead(std::size_t bytes)
    {
        polledBytes_ += bytes;
        WithStream([this](auto& stream) {
            events_.push_back({stream.got_text() ? Kind::Text : Kind::Binary, beast::buffers_to_string(inbox_.data())});
        });
        // Beast appends to the buffer, so without this the next message would begin with this one.
        inbox_.clear();
        ReadNext();
    }

    void WriteNext()
    {
        if (outbox_.empty())
            return;
        WithStream([this](auto& stream) {
            // The stream keeps this setting from one message to the next, so it is set anew for
            // each.
            stream.text(outbox_.front().kind == Kind::Text);
            stream.async_write(asio::buffer(outbox_.front().data), Then(&Connection::OnWritten));
        });
    }

    void OnWritten(std::size_t)
    {
        // Only now may the message go, since the write read straight from its string. The deque
        // keeps that string in place while Send adds more behind it.
        outbox_.pop_front();
        WriteNext();
    }

    void End(beast::error_code error)
    {
        const bool tooLong =
            error == beast::websocket::error::message_too_big || error == beast::websocket::error::buffer_overflow;
        if (error == beast::websocket::error::closed)
            Finish(Kind::Closed, "the server closed the connection");
        else
            Finish(tooLong ? Kind::Refused : Kind::Failed, Why(error));
    }

    void Fail(std::string why) { Finish(Kind::Failed, std::move(why)); }

    void Finish(Kind kind, std::string why)
    {
        if (std::exchange(ended_, true))
            return;
        open_ = false;
        events_.push_back({kind, std::move(why)});
    }

    /// In words that say what to look at, rather than which call failed.
    std::string Why(beast::error_code error) const
    {
        namespace failure = asio::error;
        if (error == beast::websocket::error::upgrade_declined)
            return fmt::format("the server declined the WebSocket with HTTP {}", upgrade_.result_int());
        if (error == beast::websocket::error::message_too_big || error == beast::websocket::error::buffer_overflow)
            return fmt::format("the server sent a message longer than the {} bytes allowed",
                               peer_limits::kMaxSocketPacketBytes);
        if (error == beast::http::error::header_limit || error == beast::http::error::body_limit ||
            error == beast::http::error::buffer_overflow)
            return "the server's answer to the request for a WebSocket is longer than allowed";
        if (error == failure::connection_refused)
            return "nothing listens at the server's address";
        if (error == failure::host_not_found || error == failure::host_not_found_try_again)
            return "the server's name cannot be found";
        if (error == failure::timed_out)
            return "the server's address does not answer";
        if (error == failure::eof || error == failure::connection_reset || error == beast::http::error::end_of_stream ||
            error == asio::ssl::error::stream_truncated)
            return "the server closed the connection";
        // OpenSSL packs library and reason into one number, and ERR_GET_REASON takes out the
        // reason. This test must come before the general one for TLS errors, which would match it
        // too.
        if (error.category() == failure::get_ssl_category() &&
            ERR_GET_REASON(static_cast<unsigned long>(error.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED)
            return "the server's certificate is not trusted (certificate verify failed)";
        if (error.category() == failure::get_ssl_category())
            return "the secure connection failed: " + error.message();
        return "the connection failed (" + error.message() + ")";
    }

    const Address address_;
    std::vector<Event> events_;
    std::deque<Event> outbox_;
    beast::flat_buffer inbox_;
    beast::websocket::response_type upgrade_;
    bool open_ = false;
    bool ended_ = false;
    std::size_t polledBytes_ = 0;
    // Declared ahead of the resolver and the streams, which use it, and so destroyed after them.
    // For the same reason tls_ stands before secure_, and the buffers that operations write into
    // stand above them all.
    asio::io_context context_;
    tcp::resolver resolver_{context_};
    std::optional<asio::ssl::context> tls_;
    std::optional<beast::websocket::stream<tcp::socket>> plain_;
    std::optional<beast::websocket::stream<asio::ssl::stream<tcp::socket>>> secure_;
};

WebSocket::WebSocket(const std::string& url) : connection_{std::make_unique<Connection>(Address{url})} {}

// Defined here, where Connection is a complete type, since the unique_ptr has to delete it.
WebSocket::~WebSocket() = default;

void WebSocket::SendText(std::string text)
{
    connection_->Send({Kind::Text, std::move(text)});
}

void WebSocket::SendBinary(std::string bytes)
{
    connection_->Send({Kind::Binary, std::move(bytes)});
}

std::vector<WebSocket::Event> WebSocket::Poll()
{
    return connection_->Poll();
}

} // namespace lorimel
