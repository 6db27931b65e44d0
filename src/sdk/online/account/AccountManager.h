#pragma once

#include "engine/core/Checked.h"
#include "protocol/Fwd.h"
#include "sdk/core/Manager.h"
#include "sdk/online/account/LoginStatus.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace lorimel {

/// The player's login. It survives restarts, renews itself when its token expires, and once asked for is tried again
/// every 30 seconds until it succeeds. A login counts as done when the cloud save is in step too.
class AccountManager final : public Manager<AccountManager> {
public:
    static constexpr std::string_view kFullTypeName = "QuorvinSDK.Account.AccountManager";

    /// May be empty.
    using Callback = std::function<void(bool succeeded)>;

    /// Reads the stored login, unless that has happened.
    void Init();
    bool Inited() const { return inited_; }

    LoginStatus GetLoginStatus() const { return loginStatus_; }
    bool HasLogin() const { return loginStatus_ == LoginStatus::LOGIN; }
    bool HasBindFacebook() const;
    bool HasBindEmail() const;
    std::string GetFacebookId() const;
    const std::string& Token() const { return token_; }
    const std::string& RefreshToken() const { return refreshToken_; }
    /// The last login reply of this run, if there was one.
    Checked<const proto::SLogin> LoginResult() const { return loginResult_.get(); }
    /// Why Facebook, or binding it, last failed.
    const std::string& LastErrorMessage() const { return lastErrorMessage_; }

    /// By Facebook when the save is bound to it, else by device. Any login fails while another is in flight.
    void Login(Callback callback = {});
    void LoginWithDeviceId(const std::string& deviceId, Callback callback);
    void LoginWithFacebook(const std::string& facebookToken, Callback callback);
    void LoginWithEmailAndPassword(const std::string& email, const std::string& password, Callback callback);
    void Relogin(const std::string& refreshToken, Callback callback);

    /// When the Facebook account belongs to another player, this switches to that player.
    void BindFacebook(Callback callback);
    void BindFacebookWithServer(const std::string& facebookToken, Callback callback);
    /// Unbinds Facebook, and wipes the save and every preference, once the server holds the save.
    void LogoutWithFacebook(Callback callback);
    /// Logs in to Facebook if need be. The token is empty when that fails.
    void GetFacebookToken(std::function<void(const std::string& token)> callback);

    /// The server has refused the access token, or the refresh token.
    void OnTokenExpire();
    void OnRefreshTokenExpire();

    /// Forgets the login and its tokens, and stops trying.
    void Clear();

    /// The stored login proved to be of another account than the save's, as the server's copy or a renewal showed:
    /// its tokens are forgotten, and the device logs in again as itself, which `callback` is answered with.
    void DisownLogin(Callback callback);
    /// Whether a login of `player` is of another account than the one that the save names, or, for a save that names
    /// none, the stored login.
    bool IsOfAnotherAccount(std::uint64_t player) const;
    /// The account that the stored login is of, as the server last said; 0 for none.
    std::uint64_t LoginAccount() const;
    /// Whether the server gave the login's account in this run, rather than it being read from what is stored.
    bool LoginAnswered() const;

    /// Forgets the tokens kept from an earlier run, before the account is read: for a server that has lost every
    /// login it gave, so that the next login is made afresh rather than renewed in vain.
    static void ForgetStoredLogin();

private:
    static constexpr std::uint64_t kNever = std::numeric_limits<std::uint64_t>::max();

    void InitImmediately() override;
    void OnUpdate() override;

    void SendLogin(proto::CLogin& request, Callback callback);
    /// Whether the stored login fails to name the account that the save names.
    bool IdsDisagree() const;
    /// Renews the stored login, whose reply says which account it is of.
    void RenewToLearnTheAccount(Callback callback);
    /// A login still valid from an earlier run: answered at once, and the server's copy of the save asked for beside.
    void AnswerAndLookAtTheServersCopy(const Callback& callback);
    /// Whether the server has yet to see this device's id proven with the stored login: an id drawn anew, or mended,
    /// would otherwise lead to nobody once the stored login is lost.
    bool IsDeviceUnknownToLogin() const;
    /// Renews the login with the device's id and its proof, so that the server finds the account by that id too.
    void TieDevice(Callback callback);
    void OnLoginSuccess(const proto::SLogin& reply);
    void UnbindFacebook(Callback callback);
    /// Goes on with a Facebook token, or fails `callback`.
    void WithFacebookToken(Callback callback, std::function<void(const std::string&)> next);
    void ForgetAccessToken();
    void ForgetRefreshToken();

    bool inited_ = false;
    bool loginCalled_ = false;
    float autoLoginTimer_ = 0;
    float deviceCheckTimer_ = 0;
    /// A renewal that ties the device's id to the login is in flight.
    bool tying_ = false;
    /// The last id that was tied, or tried, while the game ran.
    std::string triedDeviceId_;
    LoginStatus loginStatus_ = LoginStatus::LOGOUT;
    std::shared_ptr<const proto::SLogin> loginResult_;
    std::string token_;
    std::string refreshToken_;
    std::uint64_t tokenExpire_ = kNever;
    std::string lastErrorMessage_;
};

} // namespace lorimel
