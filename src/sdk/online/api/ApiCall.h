#pragma once

#include "engine/core/Checked.h"
#include "protocol/Body.h"
#include "protocol/Routes.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {

/// One request on its way, by either transport. Whichever outcome comes first is queued for the caller; any later one
/// is dropped.
class ApiCall {
public:
    /// Encodes the request at once, so that the caller need not keep it.
    ApiCall(APIManager& manager, const proto::Message& request, APIManager::OnResponse<proto::Message> onResponse,
            APIManager::OnError<proto::Message> onError);

    const std::string& Name() const { return name_; }
    bool IsAnswered() const { return callbackInvoked_; }

    /// False, having failed the call, when the request has no route or could not be encoded.
    bool CheckSendable();
    // These three are for a sendable call.
    const APIEntry& Route() const { return *route_; }
    const proto::Body& Body() const { return body_; }
    int TimeoutSeconds() const;

    /// Hands on the server's answer, and tells the account of a refused token. Throws for a body that is not the reply.
    void Answer(ErrorCode code, const std::string& message, const proto::Body& body);
    void Fail(ErrorCode code, std::string message, std::shared_ptr<const proto::Message> reply = {});

private:
    /// True the first time only.
    bool ClaimCallback() { return manager_ && !std::exchange(callbackInvoked_, true); }

    Handle<APIManager> manager_;
    std::string name_;
    Checked<const APIEntry> route_;
    proto::Body body_;
    std::string encodingError_;
    APIManager::OnResponse<proto::Message> onResponse_;
    APIManager::OnError<proto::Message> onError_;
    bool callbackInvoked_ = false;
};

} // namespace lorimel
