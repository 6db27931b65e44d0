/*
 * Runs login, profile and permission requests against the social network and hands each outcome to
 * the login dispatcher. Login either reuses the current token or opens a login, and both paths
 * meet in OnAuthorised. The access token belongs to the login service; user_ holds a copy of its
 * fields, refreshed by CopyTokenToUser after a login or permission change. Permissions are numbers
 * towards the game and names towards the service, with DecodePermission and EncodePermission
 * between them.
 */
#include "ads/services/FacebookSDKPlugin.h"

#include "ads/Constants.h"
#include "ads/SDK.h"
#include "ads/UserLoginDispatcher.h"
#include "ads/plugins/Collections.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "engine/core/Json.h"
#include "platform/SocialNetwork.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {
namespace {

using namespace Constants;

constexpr char kPublishActions[] = "publish_actions";

const UserLoginDispatcher& Dispatcher()
{
    return *SDK::GetInstance().loginDispatcher;
}

SDKError ChannelError(const std::string& text)
{
    return {kErrorChannelError, -1, text};
}

// Cancellation is tested first, so a cancelled result never reports its error text.
SDKError FailureOf(const SocialLogin::Result& result)
{
    return result.cancelled ? SDKError{kErrorUserCanceled, 0, "user canceled"} : ChannelError(result.error);
}

// One number can give several names: basic info alone yields "public_profile" and "email". Numbers
// without a branch are skipped silently, so a list of only such numbers yields no names.
std::vector<std::string> DecodePermission(const std::vector<int>& numbers)
{
    std::vector<std::string> names;
    for (const int number : numbers) {
        if (number == kUserPermissionBasicInfo)
            names.insert(names.end(), {"public_profile", "email"});
        else if (number == kUserPermissionPublish)
            names.emplace_back(kPublishActions);
        else if (number == kUserPermissionFriendList)
            names.emplace_back("user_friends");
    }
    return names;
}

std::vector<int> EncodePermission(const std::vector<std::string>& granted)
{
    // Basic info is recognised by "public_profile" alone; whether "email" was granted does not
    // show in the numbers.
    constexpr std::pair<const char*, int> kNumbers[] = {{"public_profile", kUserPermissionBasicInfo},
                                                        {"publish", kUserPermissionPublish},
                                                        {"user_friends", kUserPermissionFriendList}};
    std::vector<int> numbers{kUserPermissionPublish};
    for (const auto& [name, number] : kNumbers) {
        if (Util::CheckContains(granted, name))
            numbers.push_back(number);
    }
    return numbers;
}

// The service has separate logins for reading and publishing. A single publish permission sends
// the whole list through the publishing one.
void LogInWith(const std::vector<std::string>& permissions, SocialLogin::OnResult onResult)
{
    if (Util::CheckContains(permissions, kPublishActions))
        SocialLogin::LogInWithPublishPermissions(permissions, std::move(onResult));
    else
        SocialLogin::LogInWithReadPermissions(permissions, std::move(onResult));
}

void OnInitComplete()
{
    if (SocialLogin::IsInitialized())
        SocialLogin::ActivateApp();
    else
        DebugUtil::LogWarning("FacebookSDKPlugin ----> Failed to Initialize Facebook SDK");
}

} // namespace

void FacebookSDKPlugin::Initialize()
{
    m_PluginDefine = {.m_PluginName = kFacebook, .m_PluginVersion = "1.0"};
    // The service may already be running, in which case the app is activated at once. Otherwise
    // activation waits for OnInitComplete, which checks again because initialisation can fail.
    if (SocialLogin::IsInitialized()) {
        SocialLogin::ActivateApp();
    } else {
        const auto config = PluginsInfoManager::Instance().GetPluginConfig<FacebookConfigInfo>(kFacebook);
        // The callback holds this, so the plug-in must outlive the service's use of it. It stops
        // game time while the service's screen covers the game.
        SocialLogin::Init(config->AppID, OnInitComplete, [this](bool shown) { gameTime_.OnHideGame(shown); });
    }
    DebugUtil::Log("FacebookSDKPlugin.Initialize ----> the fb appId is {}", GetAppId());
}

int FacebookSDKPlugin::GetUserLoginStatus() const
{
    return user_ ? user_->status : kLoginStatusUnknown;
}

void FacebookSDKPlugin::Login(const std::vector<int>& allPermission)
{
    const std::vector<std::string> permissions = DecodePermission(allPermission);
    // The token check must come first, because IsGranted dereferences the token. The empty
    // optional tells OnAuthorised that no login was run.
    if (HasValidToken() && IsGranted(permissions))
        OnAuthorised(std::nullopt);
    else
        LogInWith(permissions, [this](const SocialLogin::Result& result) { OnAuthorised(result); });
}

void FacebookSDKPlugin::RefreshUserInfo()
{
    // TakeProfile changes the object that user_ points to and never replaces the pointer, so the
    // order in which these arguments are evaluated does not matter.
    const auto onProfile = [this](const SocialNetwork::Result& result) {
        Dispatcher().ProcessRefreshUserInfoOver(kFacebook, user_, TakeProfile(result));
    };
    SocialNetwork::GraphRequest("/me?fields=name,id,email,picture", SocialNetwork::Method::Get, {}, onProfile);
}

void FacebookSDKPlugin::ChangePermission(const std::vector<int>& allPermission)
{
    // Unlike Login, this contacts the service even when the current token already has every
    // permission asked for.
    LogInWith(DecodePermission(allPermission), [this](const SocialLogin::Result& result) {
        Dispatcher().ProcessChangePermissionOver(kFacebook, user_, TakeChangedPermissions(result));
    });
}

void FacebookSDKPlugin::Logout()
{
    SocialLogin::LogOut();
    // Only this object's pointer is dropped. Callers that took the user from GetUserInfo still
    // hold the old record.
    user_.reset();
    Dispatcher().ProcessLogoutOver(kFacebook, nullptr, {});
}

void FacebookSDKPlugin::LogAdEvent(AD_Type adType, AD_Event_Type eventType)
{
    // The two checks leave exactly two ad types and two event types, which is what lets the
    // conditional expressions below name the second case without testing for it.
    if (adType != AD_Type::Interstitial && adType != AD_Type::RewardVideo) {
        DebugUtil::LogWarning("Ad Type Not Supported");
        return;
    }
    if (eventType != AD_Event_Type::Impression && eventType != AD_Event_Type::Click) {
        DebugUtil::LogWarning("Ad Event Type Not Supported");
        return;
    }
    SocialLogin::LogAppEvent(eventType == AD_Event_Type::Impression ? "AdImpression" : "AdClick", 1, "ad_type",
                             adType == AD_Type::Interstitial ? "Interstitial" : "Rewarded");
}

bool FacebookSDKPlugin::HasValidToken() const
{
    // The expiry is in UTC milliseconds, and a token that expires at this very millisecond already
    // counts as invalid.
    return GetAccessToken() && GetAccessToken()->expiresAtMillis > Time::UtcMillis();
}

bool FacebookSDKPlugin::IsGranted(const std::vector<std::string>& permissions) const
{
    // Requires a current token. The loop runs on after a missing permission so that each one is
    // logged. An empty list counts as granted.
    bool granted = true;
    for (const std::string& permission : permissions) {
        if (Util::CheckContains(GetAccessToken()->permissions, permission))
            continue;
        DebugUtil::Log("FacebookSDKPlugin.Login ----> permission {} requested is not exists", permission);
        granted = false;
    }
    if (!granted)
        DebugUtil::Log("FacebookSDKPlugin.Login ----> because permission not satisfy, we still will login.");
    return granted;
}

// The token decides, not the result: with a valid token the login succeeds even if the result says
// cancelled. The result is read only to explain why there is no valid token.
void FacebookSDKPlugin::OnAuthorised(const std::optional<SocialLogin::Result>& result)
{
    SDKError error;
    if (HasValidToken()) {
        // A new record replaces the old one, so a name and email taken earlier do not carry over
        // until RefreshUserInfo runs again.
        user_ = std::make_shared<UserInfo>();
        CopyTokenToUser();
    } else if (result) {
        error = FailureOf(*result);
    } else {
        // Login passes no result only after finding a valid token, so this branch needs the token
        // to lapse between that check and the one above.
        error = {kErrorUnknown, 0, "result is null, but token is illigal, this shouldn't happen"};
        DebugUtil::LogWarning("{}", error.errmsg);
    }
    Dispatcher().ProcessLoginOver(kFacebook, user_, error);
}

SDKError FacebookSDKPlugin::TakeProfile(const SocialNetwork::Result& result)
{
    if (result.cancelled)
        return {kErrorUserCanceled, 0, "canceled"};
    if (!result.error.empty())
        return ChannelError(result.error);
    // The reply comes through a callback, and a logout in the meantime may have cleared the user.
    if (!user_)
        return {kErrorNotLogin, 0, "should login first"};
    try {
        const Json profile = ParseJson(result.raw);
        // A missing field becomes an empty string. A field of another type throws and is reported
        // as a channel error, as is a reply that cannot be parsed.
        user_->userName = profile.value("name", "");
        user_->email = profile.value("email", "");
        return {};
    } catch (const std::exception& unreadable) {
        return ChannelError(unreadable.what());
    }
}

SDKError FacebookSDKPlugin::TakeChangedPermissions(const SocialLogin::Result& result)
{
    if (result.cancelled || !result.error.empty())
        return FailureOf(result);
    // CopyTokenToUser dereferences both the user and the token, so both are checked here.
    if (!user_ || !GetAccessToken())
        return {kErrorNotLogin, 0, "should login first"};
    CopyTokenToUser();
    return {};
}

// Requires a user and a current token. Name and email are left alone, since the token does not
// carry them.
void FacebookSDKPlugin::CopyTokenToUser()
{
    const SocialLogin::AccessToken& token = *GetAccessToken();
    user_->userToken = token.text;
    user_->userId = token.userId;
    user_->status = kLoginStatusUserLogin;
    user_->userPermissions = EncodePermission(token.permissions);
}

} // namespace lorimel
