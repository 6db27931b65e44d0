/*
 * Finds a request header by a linear, case-sensitive scan, and closes a file span's descriptor
 * when the span is destroyed.
 */
#include "server/HttpMessages.h"

#include <unistd.h>

#include <algorithm>

namespace lorimel::server {

const std::string* Request::Header(std::string_view lowerCaseName) const
{
    const auto found = std::ranges::find(headers, lowerCaseName, &HeaderFields::value_type::first);
    return found == headers.end() ? nullptr : &found->second;
}

FileSpan::~FileSpan()
{
    ::close(file);
}

} // namespace lorimel::server
