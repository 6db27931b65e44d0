#pragma once

#include "ads/IDataStatProvider.h"
#include "engine/core/Checked.h"
#include "engine/core/Log.h"

#include <memory>
#include <vector>

namespace lorimel {

class AdsEventDispatcher;
class AdsManager;
class GroupLogProvider;
class IAPManager;
class IUserLogin;
class UserLoginDispatcher;

/// The root of the plug-in layer, which creates and owns the outside providers for the whole run.
/// A provider is empty when it is not configured or could not start. For the main thread only.
class SDK {
public:
    static SDK& GetInstance();

    /// Only the first call counts, even if it fails. Never throws.
    void Initialize(bool isLowPowerDevice);
    static void LoadConfig();
    void DisposePlugin(const std::string& pluginId);

    /// Logs a message in a frame of asterisks.
    static void FormatDebug(std::string_view message);
    static void FormatWarning(std::string_view message);
    static void FormatError(std::string_view message);

    /// A hook for a log stream: reports its entries of the type "Exception" to analytics.
    static void LogMessageReceived(const std::string& message, const std::string& stackTrace,
                                   const std::string& logType);

    Checked<IDataStatProvider> DataProvider() const { return dataProvider_; }
    Checked<IDataStatProvider> Firebase() const { return firebase_; }

    Checked<IUserLogin> loginService;
    Checked<UserLoginDispatcher> loginDispatcher;
    Checked<AdsEventDispatcher> m_AdsDispather;
    Checked<AdsManager> m_AdsManager;
    Checked<GroupLogProvider> logService;
    Checked<IAPManager> iapManager;

private:
    void InitializeAllServices(bool isLowPowerDevice);

    template <class Service>
    Service* Create();

    bool initialized_ = false;
    Checked<IDataStatProvider> dataProvider_;
    Checked<IDataStatProvider> firebase_;
    std::vector<std::shared_ptr<void>> services_;
};

} // namespace lorimel
