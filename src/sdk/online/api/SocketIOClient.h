#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace lorimel {

class WebSocket;

/// One socket.io connection (revision 2, "EIO=3") on the root namespace, over a WebSocket. It connects once, when it
/// is made, and never again. A connection that fails before it opens ends in one `Error` notice that says why.
class SocketIOClient {
public:
    struct Payload {
        /// An array, in which placeholders stand for the attachments.
        Json arguments = Json::array();
        std::vector<std::string> attachments;
    };

    struct Notice {
        enum class Kind { Connected, Disconnected, Error, Event };

        Kind kind;
        /// The event's name, or what went wrong, in words for a developer and never with the query.
        std::string text;
        Payload payload;
    };

    using Query = std::vector<std::pair<std::string, std::string>>;

    /// Sent in the query; a server of a later revision answers "Unsupported protocol version".
    static constexpr char kRevision[] = "EIO=3";
    using OnAcknowledged = std::function<void(const Payload&)>;

    SocketIOClient(const std::string& url, const Query& query);
    ~SocketIOClient();

    bool IsOpen() const { return state_ == State::Open; }
    /// Hung up, by either side, or never connected.
    bool IsClosed() const { return state_ == State::Closed; }
    /// The server has greeted the client in this revision, so it speaks it.
    bool WasGreeted() const { return greeted_; }

    /// Sends an event whose first argument is `attachment`. Gives the id to `Forget` it by.
    int Emit(const std::string& event, const std::string& attachment, const Json& secondArgument,
             OnAcknowledged onAcknowledged);
    /// Stops waiting for an acknowledgement.
    void Forget(int id) { acknowledgements_.erase(id); }

    /// Says goodbye; the next poll reports the disconnection.
    void Disconnect();
    /// Hangs up on a server that has passed one of the bounds of what the client takes. The next poll gives `reason`
    /// as an error, and reports the disconnection when the connection was open.
    void Drop(std::string reason);

    /// Call each frame. Runs the acknowledgements that have come, and gives everything else that happened.
    std::vector<Notice> Poll();

private:
    enum class State { Connecting, Open, Closed };

    struct Packet {
        char type = 0;
        std::size_t attachmentCount = 0;
        std::optional<int> id;
        Payload payload;
        /// Its text and the attachments that have come.
        std::size_t bytes = 0;
    };

    void OnText(std::string_view text);
    void OnGreeting(std::string_view text);
    void OnPacket(std::string_view text);
    void OnAttachment(std::string_view frame);
    void DispatchIfWhole();
    void KeepAlive();
    /// The server or the network ended it: before it opened that is an error, after it a disconnection.
    void Lose(std::string reason);
    void End(std::optional<std::string> error, std::string reason = {});

    std::unique_ptr<WebSocket> socket_;
    State state_ = State::Connecting;
    std::vector<Notice> notices_;
    std::optional<Packet> incoming_;
    std::map<int, OnAcknowledged> acknowledgements_;
    int nextId_ = 0;
    double pingInterval_ = 0;
    double pingTimeout_ = 0;
    double nextPingTime_ = 0;
    bool greeted_ = false;
    /// The connection is given up when nothing has come by then.
    double deadline_;
};

} // namespace lorimel
