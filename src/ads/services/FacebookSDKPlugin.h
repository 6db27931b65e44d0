/*
 * Declares the login provider that keeps one user record beside the access token held by the login
 * service. Login, refresh and permission calls start requests whose callbacks update that record
 * through the private helpers. The helpers that return an SDKError only work out the outcome;
 * their callers pass it to the dispatcher.
 */
#pragma once

#include "ads/IUserLogin.h"
#include "ads/SDKError.h"
#include "ads/services/HiddenGameTime.h"
#include "platform/SocialLogin.h"

namespace lorimel {

namespace SocialNetwork {
struct Result;
}

/// The Facebook login. Every operation ends in an event of the root's dispatcher, and none throws.
class FacebookSDKPlugin final : public IUserLogin {
public:
    void Initialize();
    const std::string& GetAppId() const { return SocialLogin::AppId(); }
    const std::optional<SocialLogin::AccessToken>& GetAccessToken() const { return SocialLogin::CurrentAccessToken(); }

    std::shared_ptr<UserInfo> GetUserInfo() const override { return user_; }
    int GetUserLoginStatus() const override;
    void Login(const std::vector<int>& allPermission) override;
    // Expiry is not considered, so this can be true for a token that HasValidToken rejects.
    bool CheckLoggedIn() const override { return GetAccessToken() && user_; }
    void RefreshUserInfo() override;
    void ChangePermission(const std::vector<int>& allPermission) override;
    void Logout() override;
    void LogAdEvent(AD_Type adType, AD_Event_Type eventType) override;

private:
    bool HasValidToken() const;
    bool IsGranted(const std::vector<std::string>& permissions) const;
    // An empty result means that the existing token was reused without a login.
    void OnAuthorised(const std::optional<SocialLogin::Result>& result);
    SDKError TakeProfile(const SocialNetwork::Result& result);
    SDKError TakeChangedPermissions(const SocialLogin::Result& result);
    void CopyTokenToUser();

    // Null before the first successful login and after a logout. It is shared with callers of
    // GetUserInfo, who see later changes to the same record.
    std::shared_ptr<UserInfo> user_;
    HiddenGameTime gameTime_;
};

} // namespace lorimel
