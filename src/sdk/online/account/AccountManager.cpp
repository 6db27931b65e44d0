#include "sdk/online/account/AccountManager.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/preferences/Preferences.h"
#include "engine/time/Time.h"
#include "protocol/Sha1.h"
#include "protocol/account.pb.h"
#include "sdk/core/ConfigurationController.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/Utils.h"
#include "sdk/core/device/DeviceHelper.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/core/events/EventManager.h"
#include "sdk/core/events/SDKEvents.h"
#include "sdk/core/storage/StorageManager.h"
#include "sdk/online/account/AccountRecord.h"
#include "sdk/online/account/FacebookManager.h"
#include "sdk/online/api/APIManager.h"

namespace lorimel {
namespace {

constexpr char kTokenKey[] = "token";
constexpr char kRefreshTokenKey[] = "refreshToken";
constexpr char kTokenExpireKey[] = "tokenExpire";
using DeviceHelper::kDeviceOfLoginKey;
/// The account that the stored login is of, as the server last said: the save's record of it follows.
constexpr char kPlayerOfLoginKey[] = "LoginPlayerId";
constexpr float kAutoLoginIntervalSeconds = 30;
constexpr float kDeviceCheckIntervalSeconds = 5;

void Answer(const AccountManager::Callback& callback, bool succeeded)
{
    if (callback)
        callback(succeeded);
}

AccountManager::Callback LogOutcome(const char* what)
{
    return [what](bool succeeded) { DebugUtil::Log("{} {}", what, succeeded ? "succeeded" : "failed"); };
}

/// A token that cannot be deciphered is as good as none.
std::string ReadToken(const char* key)
{
    try {
        return Preferences::HasKey(key) ? Utils::ReadFromLocal(key) : "";
    } catch (const std::exception&) {
        return {};
    }
}

/// The error code of a failed request, or nothing for a reply that was refused here.
ErrorCode FirstOf()
{
    return ErrorCode::Success;
}

template <class... Rest>
ErrorCode FirstOf(ErrorCode code, Rest&&...)
{
    return code;
}

std::uint64_t Now()
{
    return Time::UtcMillis();
}

/// Proves to the server that the login comes from the device of that id.
void ProveDevice(proto::CLogin& request, const std::string& deviceId)
{
    request.set_checksum(Sha1::HashEx(deviceId + ConfigurationController::Instance().APIServerSecret()));
}

} // namespace

void AccountManager::Init()
{
    if (!inited_)
        InitImmediately();
}

bool AccountManager::HasBindFacebook() const
{
    return !GetFacebookId().empty();
}

bool AccountManager::HasBindEmail() const
{
    const auto common = AccountRecord::Find();
    return common && !common->email.Empty();
}

std::string AccountManager::GetFacebookId() const
{
    const auto common = AccountRecord::Find();
    return common ? common->facebookId.Get() : "";
}

void AccountManager::Login(Callback callback)
{
    loginCalled_ = true;
    if (HasLogin() && IdsDisagree())
        RenewToLearnTheAccount(callback);
    else if (HasLogin() && IsDeviceUnknownToLogin())
        TieDevice(callback);
    else if (HasLogin() && StorageManager::Instance().Unconfirmed())
        StorageManager::Instance().GetOrCreateProfile(callback);
    else if (HasLogin())
        AnswerAndLookAtTheServersCopy(callback);
    else if (!HasBindFacebook())
        LoginWithDeviceId(DeviceHelper::GetDeviceId(), callback);
    else
        WithFacebookToken(callback, [this, callback](const std::string& token) { LoginWithFacebook(token, callback); });
}

bool AccountManager::IdsDisagree() const
{
    const auto common = AccountRecord::Find();
    const std::uint64_t saves = common ? common->playerId.Get() : 0;
    // A stored login that names no account, or none that can be read, vouches for no save: the server is asked too.
    return saves != 0 && saves != LoginAccount();
}

void AccountManager::RenewToLearnTheAccount(Callback callback)
{
    const auto common = AccountRecord::Find();
    Log::Warning("The save names account {}, and the stored login account {}: the server is asked whose the login is",
                 common ? common->playerId.Get() : 0, LoginAccount());
    // Neither is taken on its word. A renewal that answers with the save's account proves the login the save's; one
    // that answers with another makes the device log in as itself, and a save of another account's than that is
    // offered beside that account's copy, for the player to choose.
    ForgetAccessToken();
    if (refreshToken_.empty())
        return DisownLogin(std::move(callback));
    loginStatus_ = LoginStatus::TOKEN_EXPIRED;
    Relogin(refreshToken_, std::move(callback));
}

void AccountManager::AnswerAndLookAtTheServersCopy(const Callback& callback)
{
    Answer(callback, true);
    // The server's copy may have gone back while the game was away (a server put back from an older backup, or less
    // progress under a newer version): asked at once, it meets this save as a conflict and the player chooses, rather
    // than whenever the save next changes. The login does not wait for the answer.
    StorageManager::Instance().GetOrCreateProfile(nullptr);
}

void AccountManager::LoginWithDeviceId(const std::string& deviceId, Callback callback)
{
    proto::CLogin request;
    ProveDevice(request, deviceId);
    request.set_old_device_id(QuorvinNativeBridge::getDeivceId());
    SendLogin(request, std::move(callback));
}

void AccountManager::LoginWithFacebook(const std::string& facebookToken, Callback callback)
{
    proto::CLogin request;
    request.set_facebook_token(facebookToken);
    SendLogin(request, std::move(callback));
}

void AccountManager::LoginWithEmailAndPassword(const std::string& email, const std::string& password, Callback callback)
{
    proto::CLogin request;
    request.set_email(email);
    request.set_password(password);
    SendLogin(request, std::move(callback));
}

void AccountManager::Relogin(const std::string& refreshToken, Callback callback)
{
    proto::CLogin request;
    request.set_refresh_token(refreshToken);
    ProveDevice(request, DeviceHelper::GetDeviceId());
    SendLogin(request, std::move(callback));
}

bool AccountManager::IsDeviceUnknownToLogin() const
{
    // Facebook is the way back to such an account, and its logins prove no device.
    return !refreshToken_.empty() && !HasBindFacebook() &&
           Preferences::GetString(kDeviceOfLoginKey) != DeviceHelper::GetDeviceId();
}

void AccountManager::TieDevice(Callback callback)
{
    proto::CLogin request;
    request.set_refresh_token(refreshToken_);
    ProveDevice(request, DeviceHelper::GetDeviceId());
    AccountRecord::Describe(request);
    request.set_device_id(DeviceHelper::GetDeviceId());
    request.set_platform(ToWire(DeviceHelper::GetPlatform()));

    // The login that there was still holds; the next start tries again.
    const auto stillLoggedIn = [this, callback](auto&&...) {
        tying_ = false;
        if (StorageManager::Instance().Unconfirmed())
            StorageManager::Instance().GetOrCreateProfile(callback);
        else
            Answer(callback, true);
    };
    const auto onReply = [this, callback, stillLoggedIn](const proto::SLogin& reply) {
        if (reply.token().empty())
            return stillLoggedIn();
        tying_ = false;
        if (IsOfAnotherAccount(reply.player_id()))
            return DisownLogin(callback);
        OnLoginSuccess(reply);
        Preferences::SetString(kDeviceOfLoginKey, DeviceHelper::GetDeviceId());
        StorageManager::Instance().GetOrCreateProfile(callback);
    };
    tying_ = true;
    APIManager::Instance().Send(request, WhileAlive(this, onReply), WhileAlive(this, stillLoggedIn));
}

void AccountManager::BindFacebook(Callback callback)
{
    if (HasBindFacebook())
        return Answer(callback, true);
    WithFacebookToken(callback, [this, callback](const std::string& token) {
        if (HasLogin())
            BindFacebookWithServer(token, callback);
        else
            LoginWithFacebook(token, callback);
    });
}

void AccountManager::BindFacebookWithServer(const std::string& facebookToken, Callback callback)
{
    const auto onBound = [callback](const proto::SBindFacebook& reply) {
        AccountRecord::UpdateAfterBinding(reply);
        StorageManager::Instance().GetOrCreateProfile(callback);
    };
    const auto onError = [this, facebookToken, callback](ErrorCode code, const std::string& message, const auto*) {
        if (code == ErrorCode::FacebookAlreadyBindedError) {
            Clear();
            LoginWithFacebook(facebookToken, callback);
            return;
        }
        lastErrorMessage_ = message;
        Answer(callback, false);
    };
    proto::CBindFacebook request;
    request.set_facebook_token(facebookToken);
    APIManager::Instance().Send(request, onBound, WhileAlive(this, onError));
}

void AccountManager::LogoutWithFacebook(Callback callback)
{
    // The device's save is wiped, and the player was told that the progress stays with the account: what the server
    // has yet to hold goes up first, and without that the player stays as they were.
    StorageManager::Instance().UploadUnconfirmed(WhileAlive(this, [this, callback](bool stored) {
        if (stored)
            UnbindFacebook(callback);
        else
            Answer(callback, false);
    }));
}

void AccountManager::UnbindFacebook(Callback callback)
{
    const auto onLoggedOut = WhileAlive(this, [this, callback](const auto&, const auto&, const SDKError& error) {
        if (error.err == 0) {
            StorageManager::Instance().ClearAll();
            Clear();
        }
        Answer(callback, error.err == 0);
    });
    APIManager::Instance().Send(
        proto::CUnbindFacebook{}, [onLoggedOut](const auto&) { FacebookManager::Instance().LogOut(onLoggedOut); },
        [callback](ErrorCode, const std::string&, const auto*) { Answer(callback, false); });
}

void AccountManager::GetFacebookToken(std::function<void(const std::string& token)> callback)
{
    const auto report = [this, callback](const std::shared_ptr<UserInfo>& user, const std::string& failure) {
        if (!user)
            lastErrorMessage_ = failure;
        callback(user ? user->userToken : "");
    };
    FacebookManager& facebook = FacebookManager::Instance();
    if (facebook.IsLoggedIn())
        return report(facebook.GetUserInfo(), "IsLoggedInAndEmptyFacebookToken");
    facebook.Login(WhileAlive(this, [report](const auto&, const auto& user, const SDKError& error) {
        report(error.err == 0 ? user : nullptr, error.errmsg);
    }));
}

void AccountManager::OnTokenExpire()
{
    ForgetAccessToken();
    if (HasLogin())
        loginStatus_ = LoginStatus::TOKEN_EXPIRED;
}

void AccountManager::OnRefreshTokenExpire()
{
    ForgetRefreshToken();
    loginStatus_ = LoginStatus::LOGOUT;
    EventManager::Instance().Raise<AccountLoginOtherDeviceEvent>();
}

void AccountManager::Clear()
{
    ForgetAccessToken();
    ForgetRefreshToken();
    loginStatus_ = LoginStatus::LOGOUT;
    loginCalled_ = false;
}

void AccountManager::InitImmediately()
{
    token_ = ReadToken(kTokenKey);
    refreshToken_ = ReadToken(kRefreshTokenKey);
    if (Preferences::HasKey(kTokenExpireKey))
        tokenExpire_ = ParseNumber<std::uint64_t>(Preferences::GetString(kTokenExpireKey)).value_or(0);

    if (!token_.empty() && Now() < tokenExpire_)
        loginStatus_ = LoginStatus::LOGIN;
    else
        loginStatus_ = refreshToken_.empty() ? LoginStatus::LOGOUT : LoginStatus::TOKEN_EXPIRED;
    inited_ = true;
}

void AccountManager::OnUpdate()
{
    // The device's id may change while the game runs (its file replaced by another valid one, which stands): the
    // login that holds ties the new id to the account at once, or the account would be lost with the login.
    deviceCheckTimer_ += Time::Delta();
    if (HasLogin() && !tying_ && deviceCheckTimer_ > kDeviceCheckIntervalSeconds) {
        deviceCheckTimer_ = 0;
        // Once for each id: a server that refuses the tie would be asked in vain every few seconds.
        if (IsDeviceUnknownToLogin() && DeviceHelper::GetDeviceId() != triedDeviceId_) {
            triedDeviceId_ = DeviceHelper::GetDeviceId();
            TieDevice(LogOutcome("tying the device's id to the login"));
        }
    }
    if (loginCalled_ && loginStatus_ == LoginStatus::LOGOUT) {
        autoLoginTimer_ += Time::Delta();
        if (autoLoginTimer_ > kAutoLoginIntervalSeconds && APIManager::Instance().HasNetwork()) {
            autoLoginTimer_ = 0;
            Login(LogOutcome("automatic login"));
        }
    }
    if (loginStatus_ != LoginStatus::TOKEN_EXPIRED)
        return;
    if (!refreshToken_.empty()) {
        Relogin(refreshToken_, LogOutcome("renewing the login"));
        return;
    }
    // A server may leave the refresh token out. Then there is nothing to renew, and without a new login the waiting
    // requests would wait in vain for as long as the game runs.
    loginStatus_ = LoginStatus::LOGOUT;
    Login(LogOutcome("logging in again"));
}

void AccountManager::SendLogin(proto::CLogin& request, Callback callback)
{
    if (loginStatus_ == LoginStatus::LOGIN_LOCKING)
        return Answer(callback, false);

    AccountRecord::Describe(request);
    request.set_device_id(DeviceHelper::GetDeviceId());
    request.set_platform(ToWire(DeviceHelper::GetPlatform()));

    const bool renewing = !request.refresh_token().empty();
    const auto fail = [this, callback, renewing](auto&&... outcome) {
        loginStatus_ = LoginStatus::LOGOUT;
        // A server that no longer knows the login, as after losing it, asks for a new one: the player is the same.
        if (renewing && FirstOf(outcome...) == ErrorCode::TokenExpireError) {
            ForgetRefreshToken();
            return Login(callback);
        }
        Answer(callback, false);
    };
    const auto onReply = [this, callback, fail, renewing,
                          proven = !request.checksum().empty()](const proto::SLogin& reply) {
        // An empty body reads as a valid reply.
        if (reply.token().empty())
            return fail();
        if (renewing && IsOfAnotherAccount(reply.player_id())) {
            loginStatus_ = LoginStatus::LOGOUT;
            return DisownLogin(callback);
        }
        OnLoginSuccess(reply);
        if (proven)
            Preferences::SetString(kDeviceOfLoginKey, DeviceHelper::GetDeviceId());
        StorageManager::Instance().GetOrCreateProfile(callback);
    };
    loginStatus_ = LoginStatus::LOGIN_LOCKING;
    APIManager::Instance().Send(request, WhileAlive(this, onReply), WhileAlive(this, fail));
}

void AccountManager::OnLoginSuccess(const proto::SLogin& reply)
{
    token_ = reply.token();
    refreshToken_ = reply.refresh_token();
    tokenExpire_ = Now() + std::min(reply.expire(), kNever - Now());
    Utils::SaveToLocal(kTokenKey, token_);
    // The cipher takes no empty text, and a reply without a refresh token must not stop the login halfway.
    if (refreshToken_.empty())
        Preferences::DeleteKey(kRefreshTokenKey);
    else
        Utils::SaveToLocal(kRefreshTokenKey, refreshToken_);
    Preferences::SetString(kTokenExpireKey, std::to_string(tokenExpire_));

    // The counters date the copy of the account that the save was in step with. A login that leads to another (a
    // Facebook account that is another player's, a device id that leads elsewhere) meets that account's copy as one
    // never seen, or a copy of the same number would pass for this save's, and this save would go up over it.
    if (IsOfAnotherAccount(reply.player_id()))
        StorageManager::Instance().ForgetServersCopy();
    loginStatus_ = LoginStatus::LOGIN;
    loginResult_ = std::make_shared<proto::SLogin>(reply);
    Preferences::SetString(kPlayerOfLoginKey, std::to_string(reply.player_id()));
    AccountRecord::UpdateStorageAfterLogin(reply);
    EventManager::Instance().Raise<LoginEvent>();

    // Closed first, since the connection still belongs to the old token.
    APIManager::Instance().CloseWebsocket();
    APIManager::Instance().HeartBeat();
}

void AccountManager::WithFacebookToken(Callback callback, std::function<void(const std::string&)> next)
{
    GetFacebookToken([callback, next](const std::string& token) {
        if (token.empty())
            Answer(callback, false);
        else
            next(token);
    });
}

bool AccountManager::IsOfAnotherAccount(std::uint64_t player) const
{
    const auto common = AccountRecord::Find();
    const std::uint64_t own = common && common->playerId != 0u ? common->playerId.Get() : LoginAccount();
    return own != 0 && player != 0 && player != own;
}

std::uint64_t AccountManager::LoginAccount() const
{
    return ParseNumber<std::uint64_t>(Preferences::GetString(kPlayerOfLoginKey)).value_or(0);
}

bool AccountManager::LoginAnswered() const
{
    return loginResult_ && loginResult_->player_id() == LoginAccount();
}

void AccountManager::DisownLogin(Callback callback)
{
    Log::Warning("The stored login is of another account than the save's; the device logs in again as itself");
    ForgetAccessToken();
    ForgetRefreshToken();
    loginStatus_ = LoginStatus::LOGOUT;
    Login(callback ? std::move(callback) : LogOutcome("logging in again as this device"));
}

void AccountManager::ForgetStoredLogin()
{
    for (const char* key : {kTokenKey, kTokenExpireKey, kRefreshTokenKey, kDeviceOfLoginKey, kPlayerOfLoginKey})
        Preferences::DeleteKey(key);
}

void AccountManager::ForgetAccessToken()
{
    token_.clear();
    tokenExpire_ = kNever;
    Preferences::DeleteKey(kTokenKey);
    Preferences::DeleteKey(kTokenExpireKey);
}

void AccountManager::ForgetRefreshToken()
{
    refreshToken_.clear();
    Preferences::DeleteKey(kRefreshTokenKey);
}

} // namespace lorimel
