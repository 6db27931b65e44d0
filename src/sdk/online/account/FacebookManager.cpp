/*
 * Carries Facebook logins to the ads plug-in's provider, and friend lists, invitations and shares
 * to the social network. A login or logout is answered through the dispatcher's signals, which end
 * in OnProviderResult and from there in the one stored callback. Friend lists, and the answers
 * this class makes up when there is no provider, go through the action queue instead and are
 * handed out in OnUpdate.
 */
#include "sdk/online/account/FacebookManager.h"

#include "ads/Constants.h"
#include "ads/IUserLogin.h"
#include "ads/SDK.h"
#include "ads/UserLoginDispatcher.h"
#include "engine/core/Json.h"
#include "platform/SocialNetwork.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/QuorvinNativeBridge.h"

namespace lorimel {
namespace {

using Friend = FacebookManager::FacebookFriendInfoModel;

Checked<IUserLogin> Provider()
{
    return SDK::GetInstance().loginService;
}

// Gives the permissions whose switch is on, in table order. With only the login token and the
// friend list switched on, the list holds those two; with all four off it is empty.
std::vector<int> Permissions()
{
    const ConfigurationController& settings = ConfigurationController::Instance();
    const std::pair<bool, int> switches[] = {
        {settings.kUserPermissionLoginToken, Constants::kUserPermissionLoginToken},
        {settings.kUserPermissionBasicInfo, Constants::kUserPermissionBasicInfo},
        {settings.kUserPermissionPublish, Constants::kUserPermissionPublish},
        {settings.kUserPermissionFriendList, Constants::kUserPermissionFriendList},
    };
    std::vector<int> permissions;
    for (const auto& [wanted, permission] : switches) {
        if (wanted)
            permissions.push_back(permission);
    }
    return permissions;
}

/// None for a failed request, or one whose answer makes no sense.
std::vector<Friend> ReadFriends(const SocialNetwork::Result& result)
{
    if (!result.error.empty())
        return {};
    // A missing "data", or a field of the wrong type, throws and ends here. One bad entry
    // therefore costs the whole list, not just that friend.
    try {
        const Json reply = ParseJson(result.raw);
        std::vector<Friend> friends;
        for (const Json& entry : reply.at("data")) {
            // The picture's details sit two levels down. An entry without them falls back to an
            // empty object and so gets an empty address, a size of 0 by 0 and false.
            const Json picture = entry.value("/picture/data"_json_pointer, Json::object());
            friends.push_back({entry.value("id", ""), entry.value("name", ""), picture.value("url", ""),
                               picture.value("height", 0), picture.value("width", 0),
                               picture.value("is_silhouette", false)});
        }
        return friends;
    } catch (const std::exception&) {
        return {};
    }
}

void LogResult(const SocialNetwork::Result& result)
{
    DebugUtil::Log("Facebook request: {}", result.error.empty() ? "sent" : result.error);
}

} // namespace

bool FacebookManager::IsLoggedIn() const
{
    return Provider() && Provider()->CheckLoggedIn();
}

std::shared_ptr<UserInfo> FacebookManager::GetUserInfo()
{
    // Passes no callback, so one that already waits from an earlier login keeps its place.
    Login();
    return Provider() ? Provider()->GetUserInfo() : nullptr;
}

std::shared_ptr<UserInfo> FacebookManager::Login(Callback callback)
{
    if (IsLoggedIn())
        return Provider()->GetUserInfo();
    // AwaitProvider has to come first: it subscribes to the signals, so even an answer given
    // during the provider's Login is heard. It takes the callback even when it returns false,
    // which is how the error below reaches the caller, on an update and not inside this call.
    if (AwaitProvider(std::move(callback)))
        Provider()->Login(Permissions());
    else
        AnswerForProvider({.err = Constants::kErrorNotInitialize, .errmsg = "Facebook is not available"});
    return nullptr;
}

void FacebookManager::LogOut(Callback callback)
{
    // Logins and logouts share one callback slot, and the first answer of either kind empties it.
    if (AwaitProvider(std::move(callback)))
        Provider()->Logout();
    else
        AnswerForProvider({.err = Constants::kErrorSuccess});
}

void FacebookManager::GetFBFriendInGame(OnFriends action)
{
    if (IsLoggedIn())
        RequestFriends("me/friends?fields=id,name,picture", std::move(action));
    else
        action({});
}

void FacebookManager::GetFBFriendInvitable(OnFriends action)
{
    if (IsLoggedIn())
        RequestFriends("/me/invitable_friends?fields=id,name,picture", std::move(action));
}

bool FacebookManager::SendRequest(const std::vector<std::string>& facebookIds)
{
    if (!facebookIds.empty()) {
        SocialNetwork::GraphRequest(fmt::format("{0}/apprequests", facebookIds.front()), SocialNetwork::Method::Post,
                                    {{"action_type", "SEND"}, {"message", "Come play"}}, LogResult);
    }
    return false;
}

bool FacebookManager::AppRequest(const std::string& message)
{
    // The outcome goes only to the log; the true below says no more than that the request was
    // handed over.
    SocialNetwork::AppRequest(message, LogResult);
    return true;
}

bool FacebookManager::MessangerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                                     const std::string& title, const std::string& subTitle,
                                     const std::string& buttonText)
{
    return QuorvinNativeBridge::FBMessagerShare(linkUrl, imageUrl, pageId, title, subTitle, buttonText);
}

bool FacebookManager::FeedShare(const std::string& link, const std::string& linkName, const std::string& linkCaption,
                                const std::string& linkDescription, const std::string& picture,
                                const std::string& mediaSource)
{
    SocialNetwork::FeedShare({link, linkName, linkCaption, linkDescription, picture, mediaSource});
    return true;
}

void FacebookManager::OnUpdate()
{
    // Runs until the queue is empty, so an action queued by another action still runs in this
    // update.
    while (const auto action = callActionQueue_->Pop())
        action();
}

bool FacebookManager::AwaitProvider(Callback callback)
{
    // Stored before the provider is checked, since AnswerForProvider needs it when there is none.
    // An empty callback must not wipe out one that waits.
    if (callback)
        callback_ = std::move(callback);
    const auto dispatcher = SDK::GetInstance().loginDispatcher;
    if (!Provider() || !dispatcher)
        return false;
    // Here rather than on creation, which may come before the plug-in layer has started.
    const auto listener = WhileAlive(this, std::bind_front(&FacebookManager::OnProviderResult, this));
    // Each login or logout subscribes again, and the new subscriptions take the place of those
    // kept from the last one.
    loginOver_ = dispatcher->onLoginOver.Subscribe(listener);
    logoutOver_ = dispatcher->onLogoutOver.Subscribe(listener);
    return true;
}

void FacebookManager::OnProviderResult(const std::string& pluginId, const std::shared_ptr<UserInfo>& user,
                                       const SDKError& error)
{
    DebugUtil::Log("{} answered {} {}", pluginId, error.err, error.errmsg);
    // The slot is emptied before the call, so a callback that starts another login can store a new
    // one without losing it, and a second signal finds nothing to call twice.
    if (const Callback callback = std::exchange(callback_, {}))
        callback(pluginId, user, error);
}

void FacebookManager::AnswerForProvider(SDKError outcome)
{
    // Queued, so the caller never hears back from within its own Login or LogOut. The bare this is
    // enough because queued actions run only in this object's OnUpdate.
    callActionQueue_->Push([this, outcome = std::move(outcome)] { OnProviderResult({}, nullptr, outcome); });
}

void FacebookManager::RequestFriends(const std::string& path, OnFriends action)
{
    // Holds a share of the queue and not the manager, so an answer that comes after the manager is
    // gone still has somewhere to go, though nobody runs it. The reply is read on the answering
    // thread; only the caller's action waits for OnUpdate.
    const auto onResult = [queue = callActionQueue_, action = std::move(action)](const SocialNetwork::Result& result) {
        queue->Push([action, friends = ReadFriends(result)] { action(friends); });
    };
    SocialNetwork::GraphRequest(path, SocialNetwork::Method::Get, {}, onResult);
}

void FacebookManager::ActionQueue::Push(std::function<void()> action)
{
    const std::lock_guard guard{lock};
    actions.push_back(std::move(action));
}

std::function<void()> FacebookManager::ActionQueue::Pop()
{
    // Held only while the action is taken out. OnUpdate runs it with the lock released, so an
    // action may push another without a deadlock.
    const std::lock_guard guard{lock};
    if (actions.empty())
        return {};
    auto action = std::move(actions.front());
    actions.pop_front();
    return action;
}

} // namespace lorimel
