/// The game server and the resource server in one, on loopback only. It serves from threads of its own for as long
/// as it lives: inside the game, inside a test, or as `lorimel-server`.
#pragma once

#include "protocol/Fwd.h"
#include "server/ServerOptions.h"

#include <functional>
#include <memory>
#include <vector>

namespace lorimel::server {

class Api;
class HttpServer;
struct Request;
struct Response;

class LocalServer {
public:
    /// Listening when this returns. Throws when the port is taken or the database cannot be opened.
    explicit LocalServer(ServerOptions options);
    /// Returns once every connection is closed and every thread of the server has ended.
    ~LocalServer();

    int Port() const { return port_; }
    /// The API host, without a closing slash.
    std::string Url() const;
    /// The resource server's root, with a closing slash.
    std::string AssetUrl() const { return Url() + kAssetPath; }
    /// Whether its database was made as it started, there being none or none that could be used: it then knows
    /// none of the players and logins of earlier runs.
    bool StartedAfresh() const;
    /// The most that request bodies have held at once since it started, over all its connections.
    std::size_t MostBodyBytesHeld() const;

    /// Puts a mail into the mailbox of the player that it names.
    void PostMail(const proto::Mail& mail);
    void SetPlayerProperty(std::int64_t player, const std::string& name, const std::string& value);
    /// The uploads still kept, oldest first, each an encoded CSendEvents.
    std::vector<std::string> AnalyticsBatches();
    /// From now on fills the replies to requests named `requestName` with `answer` alone: for tests of answers that
    /// the services never give.
    void Replace(std::string_view requestName, std::function<void(proto::Message& reply)> answer);

    static constexpr char kAssetPath[] = "/assets/";

private:
    Response Route(const Request& request) const;
    /// What handling the request costs, counted up to just past `most`; see `HttpServer::Weigh`.
    std::size_t Weight(const Request& request, std::size_t most) const;
    /// Whose API call it is, by its token; empty for one without.
    std::string Asker(const Request& request) const;

    std::filesystem::path assetFolder_;
    std::unique_ptr<Api> api_;
    std::unique_ptr<HttpServer> http_;
    int port_ = 0;
};

} // namespace lorimel::server
