/*
 * Starts the outside providers in a fixed order and keeps them alive. Each start that may fail
 * runs in its own Attempt, so one broken provider does not stop those after it. Create stores the
 * owning pointer in services_, while the members that callers use only point to the object.
 * Callers must therefore expect an empty member.
 */
#include "ads/SDK.h"
#include "engine/core/RunSingletons.h"

#include "ads/Constants.h"
#include "ads/UserLoginDispatcher.h"
#include "ads/mediation/AdsManager.h"
#include "ads/plugins/PluginsInfoManager.h"
#include "ads/plugins/ProviderGroups.h"
#include "ads/services/AdjustPlugin.h"
#include "ads/services/DeepLinkPlugin.h"
#include "ads/services/FacebookSDKPlugin.h"
#include "ads/services/FirebasePlugin.h"
#include "analytics/BIManager.h"
#include "engine/core/Strings.h"
#include "framework/util/Attempt.h"
#include "protocol/bi.pb.h"
#include "sdk/core/DebugUtil.h"
#include "shop/purchase/IAPManager.h"

namespace lorimel {
namespace {

std::string Framed(std::string_view kind, std::string_view message)
{
    constexpr int kWidth = 49;
    const std::string rule(kWidth, '*');
    // The rule of 49 asterisks is argument 0 and is used four times, two lines above the message
    // and two below.
    return fmt::format("{0}\n{0}\n      [Wexlet {1}]      {2}\n{0}\n{0}\n", rule, kind, message);
}

void StartIfConfigured(const char* pluginName, std::string_view failureText, const std::function<void()>& start)
{
    // A plug-in that is not configured is skipped silently, and its member stays empty.
    if (PluginsInfoManager::Instance().UsePlugin(pluginName))
        Attempt(start, failureText);
}

} // namespace

SDK& SDK::GetInstance()
{
    return RunSingleton<SDK>::Instance();
}

void SDK::Initialize(bool isLowPowerDevice)
{
    // The flag is set before anything starts, so a failed start is not tried again.
    if (std::exchange(initialized_, true))
        return;
    Attempt([&] { InitializeAllServices(isLowPowerDevice); }, "exceptions :");
}

void SDK::LoadConfig()
{
    // Called only so that the instance exists before the first plug-in is looked up.
    PluginsInfoManager::Instance();
}

template <class Service>
Service* SDK::Create()
{
    const auto service = std::make_shared<Service>();
    // The shared_ptr<void> remembers how to destroy a Service, so unrelated types can share one
    // list. The raw pointer returned stays valid while this entry exists.
    services_.push_back(service);
    return service.get();
}

void SDK::InitializeAllServices(bool isLowPowerDevice)
{
    LoadConfig();
    DeepLinkPlugin::Init();

    StartIfConfigured(Constants::kFirebase, "Firebase初始化失败 原因：", [this] {
        firebase_ = Create<FirebasePlugin>();
        firebase_->Initialize();
    });

    // Must exist before the login provider below, which reports through it.
    loginDispatcher = Create<UserLoginDispatcher>();
    StartIfConfigured(Constants::kFacebook, "Facebook初始化失败 原因：", [this] {
        FacebookSDKPlugin* facebook = Create<FacebookSDKPlugin>();
        facebook->Initialize();
        // Set only after Initialize has returned, so a failed start leaves loginService empty.
        loginService = facebook;
    });

    StartIfConfigured(Constants::kAdjust, "Adjust初始化失败 原因：", [this] {
        dataProvider_ = Create<AdjustPlugin>();
        dataProvider_->Initialize();
    });

    m_AdsDispather = Create<AdsEventDispatcher>();
    const auto startAdverts = [&] {
        // The manager is a singleton of its own and does not go into services_.
        m_AdsManager = &AdsManager::Instance();
        m_AdsManager->Initialize(isLowPowerDevice);
    };
    Attempt(startAdverts, "广告系统初始化失败 原因：");

    logService = Create<GroupLogProvider>();
    // Purchases are started without asking the plug-in configuration.
    Attempt([this] { iapManager = Create<IAPManager>(); }, "IAP初始化失败 原因：");
}

void SDK::DisposePlugin(const std::string& pluginId)
{
    // The tests here and below pass over services that never started.
    if (loginService)
        loginService->DisposePlugin(pluginId);
    if (m_AdsManager)
        m_AdsManager->Clear();
    if (logService)
        logService->DisposePlugin(pluginId);
    DebugUtil::Log("Wexlet.DisposePlugin ----> {} is disposed!", pluginId);
}

void SDK::FormatDebug(std::string_view message)
{
    // The framed text is passed as an argument, not as the format, so braces in a message are
    // printed as they are.
    DebugUtil::Log("{}", Framed("log", message));
}

void SDK::FormatWarning(std::string_view message)
{
    DebugUtil::LogWarning("{}", Framed("warning", message));
}

void SDK::FormatError(std::string_view message)
{
    DebugUtil::LogError("{}", Framed("error", message));
}

void SDK::LogMessageReceived(const std::string& message, const std::string& stackTrace, const std::string& logType)
{
    if (logType != "Exception")
        return;
    proto::BiEventCommon::ErrorEvent event;
    event.set_errmsg(message);
    event.set_log_type(logType);
    // Each line of the stack trace becomes an entry of its own in the event.
    for (const std::string& line : Split(stackTrace, '\n'))
        event.add_stacks(line);
    BIManager::Instance().SendErrorEvent(event);
}

} // namespace lorimel
