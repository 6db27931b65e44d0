#pragma once

#include "ads/SDKError.h"
#include "ads/UserInfo.h"
#include "engine/core/RunSingletons.h"
#include "engine/core/Signal.h"

namespace lorimel {

/// Where login providers announce that an operation has ended: with their plug-in id, the user if any, and the outcome.
/// They use the root's instance, `SDK::loginDispatcher`.
class UserLoginDispatcher {
public:
    using User = std::shared_ptr<UserInfo>;
    using Event = Signal<const std::string&, const User&, const SDKError&>;

    static UserLoginDispatcher& GetInstance() { return RunSingleton<UserLoginDispatcher>::Instance(); }

    void ProcessLoginOver(const std::string& pluginId, const User& user, const SDKError& error) const
    {
        onLoginOver.Raise(pluginId, user, error);
    }

    void ProcessLogoutOver(const std::string& pluginId, const User& user, const SDKError& error) const
    {
        onLogoutOver.Raise(pluginId, user, error);
    }

    void ProcessRefreshUserInfoOver(const std::string& pluginId, const User& user, const SDKError& error) const
    {
        onRefreshUserInfoOver.Raise(pluginId, user, error);
    }

    void ProcessChangePermissionOver(const std::string& pluginId, const User& user, const SDKError& error) const
    {
        onChangePermissionOver.Raise(pluginId, user, error);
    }

    Event onLoginOver;
    Event onLogoutOver;
    Event onRefreshUserInfoOver;
    Event onChangePermissionOver;
};

} // namespace lorimel
