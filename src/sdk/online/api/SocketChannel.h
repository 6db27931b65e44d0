#pragma once

#include "sdk/online/api/APIManager.h"
#include "sdk/online/api/SocketIOClient.h"

namespace lorimel {

/// The API client's standing connection: requests go as events named after their message and are answered by
/// acknowledgements, and the server can push. Once opened it reconnects by itself.
class SocketChannel {
public:
    explicit SocketChannel(APIManager& manager) : manager_{manager} {}

    /// Connects, unless the settings forbid it, nobody is logged in, or it is connected.
    void Open();
    void Close();
    bool IsConnected() const { return client_ && client_->IsOpen(); }
    void Update();

    /// Needs the connection; there is no network check or login gate on this path.
    Routine Send(std::shared_ptr<ApiCall> call);
    void ListenForPush(const std::string& typeName, APIManager::OnResponse<proto::Message> callback);

private:
    void OnNotice(const SocketIOClient::Notice& notice);
    void OnPushed(const SocketIOClient::Payload& payload);

    APIManager& manager_;
    std::shared_ptr<SocketIOClient> client_;
    std::map<std::string, APIManager::OnResponse<proto::Message>> pushCallbacks_;
    bool wanted_ = false;
    float reconnectTimer_ = 0;
};

} // namespace lorimel
