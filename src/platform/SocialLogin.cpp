/*
 * Simulates a social login around one shared state: the app id, a development token and the
 * current access token. Init stores its arguments at once but completes later. A login is answered
 * later too: it grants an access token if a development token is held, and otherwise shows a
 * notice and gives an error. Activations and events just go to the measurement log.
 */
#include "platform/SocialLogin.h"

#include "engine/core/RunSingletons.h"
#include "engine/host/Application.h"
#include "engine/time/Time.h"
#include "platform/AnswerLater.h"
#include "platform/SimulatedDialog.h"
#include "platform/measurement/MeasurementLog.h"

#include <cstdlib>

namespace lorimel::SocialLogin {
namespace {

constexpr char kService[] = "social network";
// Sixty days, or 5,184,000,000 ms. That is beyond a 32-bit int, so the LL on the first factor is
// needed to make the whole product 64-bit.
constexpr std::int64_t kTokenLifeMillis = 60LL * 24 * 60 * 60 * 1000;

std::string TokenFromEnvironment()
{
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    const char* token = Application::IsDevelopment() ? std::getenv("LORIMEL_SOCIAL_TOKEN") : nullptr;
    return token ? token : "";
}

struct Simulation {
    std::string developmentToken = TokenFromEnvironment();
    std::string appId;
    bool initialized = false;
    // Does nothing until Init replaces it, so that a login before Init can still call it.
    std::function<void(bool)> onHideGame = [](bool) {};
    std::optional<AccessToken> token;
};

Simulation& State()
{
    return RunSingleton<Simulation>::Instance();
}

Result Authorise(const std::vector<std::string>& permissions)
{
    if (State().developmentToken.empty()) {
        SimulatedDialog::ShowNotice("Social login", "This edition has none. Your progress is saved all the same.");
        return {.error = "there is no social network on this device"};
    }
    State().token = {State().developmentToken, "developer", permissions, Time::UtcMillis() + kTokenLifeMillis};
    return {};
}

} // namespace

void Init(std::string appId, std::function<void()> onInitComplete, std::function<void(bool)> onHideGame)
{
    State().appId = std::move(appId);
    State().onHideGame = std::move(onHideGame);
    AnswerLater([onInitComplete = std::move(onInitComplete)] {
        // Set here rather than in Init itself, so IsInitialized stays false until just before
        // onInitComplete runs.
        State().initialized = true;
        onInitComplete();
    });
}

bool IsInitialized()
{
    return State().initialized;
}

const std::string& AppId()
{
    return State().appId;
}

void ActivateApp()
{
    MeasurementLog::Write(kService, "activated");
}

const std::optional<AccessToken>& CurrentAccessToken()
{
    return State().token;
}

void LogInWithReadPermissions(const std::vector<std::string>& permissions, OnResult onResult)
{
    // The permissions are copied because the caller's list may be gone by the time this runs. The
    // game is shown again before onResult hears the outcome.
    AnswerLater([permissions, onResult = std::move(onResult)] {
        State().onHideGame(false);
        const Result result = Authorise(permissions);
        State().onHideGame(true);
        onResult(result);
    });
}

void LogInWithPublishPermissions(const std::vector<std::string>& permissions, OnResult onResult)
{
    LogInWithReadPermissions(permissions, std::move(onResult));
}

void LogOut()
{
    State().token.reset();
}

void LogAppEvent(const std::string& name, float valueToSum, const std::string& parameter, const std::string& value)
{
    MeasurementLog::Write(kService, fmt::format("event {} {} {}={}", name, valueToSum, parameter, value));
}

void SetDevelopmentToken(std::string token)
{
    State().developmentToken = std::move(token);
}

} // namespace lorimel::SocialLogin
