/// Where each request is sent. The client looks a route up by its request, the server by its path and method.
#pragma once

#include <span>
#include <string_view>

namespace lorimel {

struct APIEntry {
    std::string_view uri = "/";
    /// Travels in a header; the HTTP verb itself is always POST.
    std::string_view method = "POST";
    /// Only recorded: the configured host brings its own scheme.
    std::string_view scheme = "https";
    /// The least time allowed, in seconds; the configured time-out wins when it is longer.
    int timeout = 10;
    bool gzip = false;
    /// Sent, and served, without a login.
    bool ignoreAuth = false;
};

struct Route {
    std::string_view request;
    APIEntry entry;
};

std::span<const Route> BaseRoutes();

} // namespace lorimel
