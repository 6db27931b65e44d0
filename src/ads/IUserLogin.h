#pragma once

#include "ads/UserInfo.h"

#include <memory>

namespace lorimel {

/// A login provider. It reports through the root's `UserLoginDispatcher`.
class IUserLogin {
public:
    // TODO(IUserLogin): derive from IServiceProvider, and add the other operations.
    virtual ~IUserLogin() = default;

    virtual std::shared_ptr<UserInfo> GetUserInfo() const = 0;
    virtual void Login(const std::vector<int>& allPermission) = 0;
    virtual bool CheckLoggedIn() const = 0;
    virtual void Logout() = 0;
};

} // namespace lorimel
