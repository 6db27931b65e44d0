/// Reads one request within the limits: it counts the header fields, keeps the body up to its limit and drops the
/// rest, and refuses by its header alone what it would not read, a compressed body among them. Included by the
/// server's own sources only.
#pragma once

#include "server/HttpMessages.h"
#include "server/ServerLimits.h"

#include <boost/beast/http/basic_parser.hpp>

namespace lorimel::server {

class RequestParser final : public boost::beast::http::basic_parser<true> {
public:
    explicit RequestParser(const ServerLimits& limits);

    Request& Parsed() { return request_; }
    /// The client waits for leave to send its body.
    bool ExpectsContinue() const { return expectsContinue_; }
    /// A status that refuses the request by its header alone, before a byte of its body is read, or 0.
    int Refusal() const { return refusal_; }
    /// What the body will hold in memory, known once the header is read: its length, when it has one within the
    /// limit; the limit, when it comes in chunks; nothing, when it is too large to keep or there is none.
    std::size_t BodyToHold() const;

private:
    using error_code = boost::beast::error_code;
    using string_view = boost::beast::string_view;

    void on_request_impl(boost::beast::http::verb, string_view method, string_view target, int version,
                         error_code& error) override;
    void on_response_impl(int, string_view, int, error_code&) override {}
    void on_field_impl(boost::beast::http::field, string_view name, string_view value, error_code& error) override;
    void on_header_impl(error_code&) override;
    void on_body_init_impl(const boost::optional<std::uint64_t>& length, error_code& error) override;
    std::size_t on_body_impl(string_view body, error_code& error) override;
    void on_chunk_header_impl(std::uint64_t, string_view, error_code& error) override;
    std::size_t on_chunk_body_impl(std::uint64_t, string_view body, error_code& error) override;
    void on_finish_impl(error_code&) override {}

    std::size_t Keep(string_view body, error_code& error);

    const ServerLimits& limits_;
    Request request_;
    std::uint64_t bodyReceived_ = 0;
    /// From Content-Length, when there is one.
    boost::optional<std::uint64_t> length_;
    std::size_t chunks_ = 0;
    bool expectsContinue_ = false;
    int refusal_ = 0;
};

} // namespace lorimel::server
