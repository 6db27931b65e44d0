#pragma once

#include "engine/core/Log.h"
#include "sdk/online/api/APIManager.h"
#include "sdk/online/api/SocketIOClient.h"

namespace lorimel {

class HttpCall;

/// The API client's standing connection: requests go as events named after their message and are answered by
/// acknowledgements, and the server can push. Once opened it reconnects by itself: at once after a connection that
/// held, and after a growing wait, up to the usual ten seconds, while the server keeps dropping it as soon as it opens.
class SocketChannel {
public:
    explicit SocketChannel(APIManager& manager) : manager_{manager} {}

    /// Connects, unless the settings forbid it, nobody is logged in, or it is connected or connecting.
    void Open();
    void Close();
    bool IsConnected() const { return client_ && client_->IsOpen(); }
    void Update();

    /// Needs the connection; there is no network check or login gate on this path.
    Routine Send(std::shared_ptr<ApiCall> call);
    void ListenForPush(const std::string& typeName, APIManager::OnResponse<proto::Message> callback);

private:
    static constexpr float kReconnectSeconds = 10;

    /// Open, on its way, or being looked into after it failed.
    bool HasConnection() const { return (client_ && !client_->IsClosed()) || diagnosis_; }
    void OnNotice(const SocketIOClient::Notice& notice);
    void OnDisconnected(const std::string& reason);
    void OnPushed(const SocketIOClient::Payload& payload);
    /// Asks, without the token, whether a server that failed the connection before greeting speaks a later revision.
    void Diagnose(std::string reason);
    /// Raises the error, and logs it unless it says what the last one said.
    void Report(const std::string& reason);
    /// Logs what went wrong with something the server sent, unless the last such line said the same.
    void Warn(const std::string& what);
    /// Logs, in development builds, what the server says for the log or a push that nobody listens for.
    void Note(const std::string& line);
    /// Logs a line about the connection, up to the bound for one.
    void Say(const std::string& line, LogLevel level = LogLevel::Warning);

    APIManager& manager_;
    std::shared_ptr<SocketIOClient> client_;
    std::map<std::string, APIManager::OnResponse<proto::Message>> pushCallbacks_;
    bool wanted_ = false;
    bool closing_ = false;
    float reconnectTimer_ = 0;
    /// How long the next automatic attempt waits.
    float retryWait_ = kReconnectSeconds;
    /// How long to wait should the next connection also be dropped at once; 0 to try again at once.
    float nextBriefWait_ = 0;
    double connectedAt_ = 0;
    std::shared_ptr<HttpCall> diagnosis_;
    std::string lastReason_;
    std::string lastReported_;
    std::string lastWarning_;
    std::size_t linesSaid_ = 0;
};

} // namespace lorimel
