#pragma once

#include "engine/core/Checked.h"

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace lorimel {

namespace server {
class LocalServer;
struct ServerOptions;
} // namespace server

/// Which server the game talks to. By default its own, inside the process.
struct ServerChoice {
    /// Another server, such as "http://127.0.0.1:8470"; its files are expected under "/assets/".
    std::string url;
    /// No server at all.
    bool offline = false;
    /// What its own server offers for download, in place of the packaged content.
    std::filesystem::path assetFolder;
};

/// Connects the game to its server for as long as it lives: points the settings at it, and decides `Reachability`.
/// Make one after the data folder and the clock are set and before the SDK starts. With another server, let frames
/// run until `Reachability::IsDecided` before starting the game.
class ServerLink {
public:
    /// The server of its own that a choice asks for, being made on another thread: its database opened and mended, and
    /// its port taken. Nothing when the choice is another server or none.
    class Starting {
    public:
        Starting() = default;

    private:
        friend ServerLink;
        std::future<std::unique_ptr<server::LocalServer>> made_;
    };
    /// Call with the data folder locked. The rest of the start goes on beside it until the link takes the server up.
    static Starting BeginStarting(const ServerChoice& choice);

    explicit ServerLink(const ServerChoice& choice = {});
    /// As for `choice`, taking up the server of its own that `starting` made for it, once it is made.
    ServerLink(const ServerChoice& choice, Starting starting);
    /// Runs a server of its own that is set up otherwise than by default.
    explicit ServerLink(server::ServerOptions options);
    ~ServerLink();

    /// Empty unless the server runs inside the process.
    Checked<server::LocalServer> Server() const { return server_.get(); }

    /// A server that suits this build: its secret, its packaged bundles, its clock, and "server" in the data folder.
    static server::ServerOptions DefaultOptions();

    struct Failure {
        /// The file or folder at fault, if one was.
        std::filesystem::path path;
        std::error_code error;
        std::string what;
    };
    /// Why the server of the link that lives now could not start inside the process; empty when it did, or when the
    /// game plays against another server or none.
    static const std::optional<Failure>& StartFailure();

private:
    /// Takes up the server that `make` gives, or plays offline, in words of why, where it throws.
    void TakeUpOwnServer(const std::function<std::unique_ptr<server::LocalServer>()>& make);
    static bool WantsOwnServer(const ServerChoice& choice) { return !choice.offline && choice.url.empty(); }
    static server::ServerOptions OptionsFor(const ServerChoice& choice);

    std::unique_ptr<server::LocalServer> server_;
};

} // namespace lorimel
