/*
 * Takes one request from its encoding to the single callback its caller hears. The constructor
 * seals the body, `CheckSendable` settles whether it may go out, and a transport then ends it
 * through `Answer` or `Fail`. Outcomes go into the manager's queues and are not called from here.
 * The first to pass `ClaimCallback` wins, so a reply that comes after a time-out is not delivered.
 */
#include "sdk/online/api/ApiCall.h"

#include "engine/core/Log.h"
#include "protocol/Wire.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/online/account/AccountManager.h"
#include "sdk/online/api/APIConfig.h"
#include "sdk/online/api/ReplyValues.h"

#include <fmt/ranges.h>
#include <google/protobuf/message.h>

namespace lorimel {

// `route_` is found by `name_`, so `name_` must stay declared ahead of it in the class.
ApiCall::ApiCall(APIManager& manager, const proto::Message& request, APIManager::OnResponse<proto::Message> onResponse,
                 APIManager::OnError<proto::Message> onError)
    : manager_{&manager},
      name_{proto::NameOf(request)},
      route_{APIConfig::Find(name_)},
      onResponse_{std::move(onResponse)},
      onError_{std::move(onError)}
{
    try {
        body_ = proto::Body::Seal(request, manager.secret_, route_ && route_->gzip);
    } catch (const std::exception& error) {
        // Kept, not thrown, so that `CheckSendable` can hand it to the caller's error callback.
        encodingError_ = error.what();
    }
}

bool ApiCall::CheckSendable()
{
    if (!route_)
        Fail(ErrorCode::ApiNotExistsError, "api mapping dosen't contain the " + name_);
    else if (!encodingError_.empty())
        Fail(ErrorCode::UnknownError, encodingError_);
    return !IsAnswered();
}

int ApiCall::TimeoutSeconds() const
{
    return std::max(ConfigurationController::Instance().APIServerTimeout(), route_->timeout);
}

void ApiCall::Answer(ErrorCode code, const std::string& message, const proto::Body& body)
{
    std::vector<std::string> mended;
    // May throw. Nothing is claimed yet at this point, so the `Fail` in the transport's handler
    // still reaches the caller.
    std::shared_ptr<proto::Message> reply = body.Open(proto::ReplyNameOf(name_), manager_->secret_, &mended);
    if (!mended.empty())
        Log::Warning("the reply to {} has text that is not UTF-8, shown with U+FFFD in its place, in {}", name_,
                     fmt::join(mended, ", "));
    const ReplyValues::Outcome bounded = ReplyValues::Bound(*reply);
    if (!bounded.mended.empty())
        Log::Warning("the reply to {} is taken in part: {}", name_, fmt::join(bounded.mended, "; "));
    if (bounded.refusal) {
        Log::Warning("the reply to {} is refused: {}", name_, *bounded.refusal);
        if (code == ErrorCode::Success)
            return Fail(ErrorCode::UnknownError, "the reply's " + *bounded.refusal);
        // An error reply keeps its code and loses only its body: the error callback then gets a
        // null reply.
        reply.reset();
    }
    if (code == ErrorCode::Success) {
        if (ClaimCallback() && onResponse_)
            manager_->responseCallbackQueue_.push_back([callback = onResponse_, reply] { callback(*reply); });
        return;
    }
    // Comes before the claim in `Fail`, so the account hears of a refused token even when the call
    // has already timed out.
    if (code == ErrorCode::RefreshTokenExpireError)
        AccountManager::Instance().OnRefreshTokenExpire();
    else if (code == ErrorCode::TokenExpireError)
        AccountManager::Instance().OnTokenExpire();
    Fail(code, message, reply);
}

void ApiCall::Fail(ErrorCode code, std::string message, std::shared_ptr<const proto::Message> reply)
{
    if (!ClaimCallback() || !onError_)
        return;
    manager_->errorCallbackQueue_.push_back(
        [callback = onError_, code, message = std::move(message), reply] { callback(code, message, reply.get()); });
}

} // namespace lorimel
