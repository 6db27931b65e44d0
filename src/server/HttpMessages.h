/// A request as the server's handlers see it, whole and within the limits, and the response that they give.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lorimel::server {

using HeaderFields = std::vector<std::pair<std::string, std::string>>;

struct Request {
    /// As sent: "GET", "HEAD", "POST" and so on.
    std::string method;
    /// Decoded, without the query.
    std::string path;
    /// Names in lower case, in the order sent.
    HeaderFields headers;
    /// Empty when it was larger than the limit.
    std::string body;
    bool bodyTooLarge = false;

    /// The first value of the field, or null.
    const std::string* Header(std::string_view lowerCaseName) const;
};

/// Part of an open file, read as it is sent. Closes the file when it goes.
struct FileSpan {
    FileSpan(int descriptor, std::uint64_t first, std::uint64_t size) : file{descriptor}, offset{first}, length{size} {}
    FileSpan(const FileSpan&) = delete;
    FileSpan& operator=(const FileSpan&) = delete;
    ~FileSpan();

    int file;
    std::uint64_t offset;
    std::uint64_t length;
};

struct Response {
    int status = 200;
    /// Content-Length and Connection are the server's.
    HeaderFields headers;
    std::string body;
    /// Sent in place of the body when set.
    std::shared_ptr<const FileSpan> file;
};

} // namespace lorimel::server
