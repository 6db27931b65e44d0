/// How a local server is set up.
#pragma once

#include "server/ServerLimits.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace lorimel::server {

struct ServerOptions {
    /// Holds the database; made when missing.
    std::filesystem::path dataFolder;
    /// Served under "/assets/". Empty serves no files.
    std::filesystem::path assetFolder;
    /// The API secret, which must be the clients'.
    std::string secret;
    /// 0 picks a free one.
    int port = 0;
    /// Milliseconds since 1970, asked from the server's threads. Empty uses the system's clock.
    std::function<std::int64_t()> clock;
    std::chrono::milliseconds tokenLifetime = std::chrono::days{30};
    ServerLimits limits;
    /// Gives the ids of the store products that the shop sells: a purchase of any other is refused. Asked once, on the
    /// thread that starts the server, since reading the shop's table takes a while. Empty sells nothing.
    std::function<std::vector<std::string>()> products;
    /// Runs on the handler's thread each time that a request's slow work, done with the lock let go, is over and
    /// before the request is tried again: for tests of what other requests change in between. Empty does nothing.
    std::function<void()> betweenTries;
    /// A JSON object: the entries that clients fetch, whole or by name.
    std::string clientConfig = R"({"minSupportAppVer":{"google":0}})";
};

} // namespace lorimel::server
