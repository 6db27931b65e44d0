/// The social network's login. The desktop has none, so logging in fails with a notice, unless a development token is
/// set: that logs in, with every permission asked for, whoever the token stands for on the local server.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace lorimel::SocialLogin {

struct AccessToken {
    std::string text;
    std::string userId;
    std::vector<std::string> permissions;
    std::int64_t expiresAtMillis = 0;
};

struct Result {
    bool cancelled = false;
    /// Empty on success.
    std::string error;
};

using OnResult = std::function<void(const Result&)>;

/// `onHideGame` hears false as a login covers the game, and true when it has gone.
void Init(std::string appId, std::function<void()> onInitComplete, std::function<void(bool shown)> onHideGame);
bool IsInitialized();
const std::string& AppId();
void ActivateApp();

const std::optional<AccessToken>& CurrentAccessToken();
void LogInWithReadPermissions(const std::vector<std::string>& permissions, OnResult onResult);
void LogInWithPublishPermissions(const std::vector<std::string>& permissions, OnResult onResult);
void LogOut();

void LogAppEvent(const std::string& name, float valueToSum, const std::string& parameter, const std::string& value);

/// In a development build it starts as the environment's LORIMEL_SOCIAL_TOKEN.
void SetDevelopmentToken(std::string token);

} // namespace lorimel::SocialLogin
