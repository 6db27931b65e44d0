/*
 * Sets what SDK expects of a login plug-in, with Facebook's as the one it creates, so the rest of
 * the game can work through loginService without naming the provider.
 */
#pragma once

#include "ads/UserInfo.h"
#include "ads/plugins/AdsUnitDefine.h"
#include "ads/plugins/IServiceProvider.h"

#include <memory>

namespace lorimel {

/// A login provider. It reports through the root's `UserLoginDispatcher`.
class IUserLogin : public IServiceProvider {
public:
    // Shared ownership keeps the returned object alive for as long as the caller holds it.
    virtual std::shared_ptr<UserInfo> GetUserInfo() const = 0;
    virtual int GetUserLoginStatus() const = 0;
    virtual void Login(const std::vector<int>& allPermission) = 0;
    virtual bool CheckLoggedIn() const = 0;
    virtual void RefreshUserInfo() = 0;
    virtual void ChangePermission(const std::vector<int>& allPermission) = 0;
    virtual void Logout() = 0;
    virtual void LogAdEvent(AD_Type adType, AD_Event_Type eventType) = 0;
};

} // namespace lorimel
