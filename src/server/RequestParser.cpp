#include "server/RequestParser.h"

#include <boost/beast/http/error.hpp>

#include <algorithm>
#include <cctype>

namespace lorimel::server {
namespace {

namespace http = boost::beast::http;

constexpr int kBadRequest = 400;
constexpr int kUnsupportedMediaType = 415;
constexpr int kNotImplemented = 501;

std::string LowerCase(std::string_view text)
{
    std::string lower{text};
    std::ranges::transform(lower, lower.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return lower;
}

int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}

/// Percent escapes decoded; one that is not an escape stays as it is.
std::string DecodedPath(std::string_view target)
{
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t at = 0; at < target.size(); ++at) {
        const int high = at + 2 < target.size() && target[at] == '%' ? HexDigit(target[at + 1]) : -1;
        const int low = high >= 0 ? HexDigit(target[at + 2]) : -1;
        if (low >= 0) {
            path += static_cast<char>(high * 16 + low);
            at += 2;
        } else {
            path += target[at];
        }
    }
    return path;
}

/// Whether a list of codings such as "identity, gzip" names none but "identity"; an empty one names none.
bool OnlyIdentity(std::string_view codings)
{
    for (std::size_t start = 0; start <= codings.size();) {
        const std::size_t comma = std::min(codings.find(',', start), codings.size());
        std::string_view coding = codings.substr(start, comma - start);
        while (!coding.empty() && (coding.front() == ' ' || coding.front() == '\t'))
            coding.remove_prefix(1);
        while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t'))
            coding.remove_suffix(1);
        if (!coding.empty() && LowerCase(coding) != "identity")
            return false;
        start = comma + 1;
    }
    return true;
}

} // namespace

RequestParser::RequestParser(const ServerLimits& limits) : limits_{limits}
{
    header_limit(static_cast<std::uint32_t>(limits.headerBytes));
    // Kept here instead, so that a body a little too large can be read to its end and its sender told why.
    body_limit(boost::none);
}

void RequestParser::on_request_impl(http::verb, string_view method, string_view target, int, error_code&)
{
    request_.method = std::string{method};
    request_.path = DecodedPath(target);
    // The file system reads a name only up to a NUL, so "a.ab%00.png" would be served as "a.ab".
    if (request_.path.find('\0') != std::string::npos)
        refusal_ = kBadRequest;
}

void RequestParser::on_field_impl(http::field, string_view name, string_view value, error_code& error)
{
    if (request_.headers.size() >= limits_.headerFields) {
        error = http::error::header_limit;
        return;
    }
    request_.headers.emplace_back(LowerCase(name), std::string{value});
}

void RequestParser::on_header_impl(error_code&)
{
    const std::string* expect = request_.Header("expect");
    expectsContinue_ = expect && LowerCase(*expect) == "100-continue";
    // Inflating a body costs far more than sending it, so none is taken: clients of this server never compress a
    // request but in the API's own form, which the API unpacks within its own limit. Every field counts, and every
    // coding listed in one, since a sender may split or list them as it likes.
    for (const auto& [name, value] : request_.headers) {
        if (name == "content-encoding" && !OnlyIdentity(value))
            refusal_ = kUnsupportedMediaType;
    }
    // Chunks are the only transfer coding that is undone; a body in any other would reach the API still coded.
    for (const auto& [name, value] : request_.headers) {
        if (name == "transfer-encoding" && LowerCase(value) != "chunked" && refusal_ == 0)
            refusal_ = kNotImplemented;
    }
}

void RequestParser::on_body_init_impl(const boost::optional<std::uint64_t>& length, error_code& error)
{
    length_ = length;
    if (length && *length > limits_.droppedBodyBytes)
        error = http::error::body_limit;
    // Known to be too large before it comes: none of it is kept.
    if (length && *length > limits_.bodyBytes)
        request_.bodyTooLarge = true;
    // Nothing would read it.
    if (refusal_ != 0)
        expectsContinue_ = false;
}

std::size_t RequestParser::on_body_impl(string_view body, error_code& error)
{
    return Keep(body, error);
}

void RequestParser::on_chunk_header_impl(std::uint64_t, string_view, error_code& error)
{
    if (++chunks_ > limits_.bodyChunks)
        error = http::error::body_limit;
}

std::size_t RequestParser::on_chunk_body_impl(std::uint64_t, string_view body, error_code& error)
{
    return Keep(body, error);
}

std::size_t RequestParser::Keep(string_view body, error_code& error)
{
    bodyReceived_ += body.size();
    if (bodyReceived_ > limits_.droppedBodyBytes) {
        error = http::error::body_limit;
        return body.size();
    }
    if (bodyReceived_ > limits_.bodyBytes || request_.bodyTooLarge) {
        request_.bodyTooLarge = true;
        std::string{}.swap(request_.body);
    } else if (refusal_ == 0) {
        // Room for the whole at once, rather than twice what came as the string grows.
        if (length_ && request_.body.empty())
            request_.body.reserve(static_cast<std::size_t>(*length_));
        request_.body.append(body.data(), body.size());
    }
    return body.size();
}

std::size_t RequestParser::BodyToHold() const
{
    if (is_done())
        return 0;
    if (chunked())
        return limits_.bodyBytes;
    const boost::optional<std::uint64_t> length = content_length();
    return length && *length <= limits_.bodyBytes ? static_cast<std::size_t>(*length) : 0;
}

} // namespace lorimel::server
