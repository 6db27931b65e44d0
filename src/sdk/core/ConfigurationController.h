#pragma once

#include "engine/reflect/Describe.h"

#include <string>

namespace lorimel {

enum class VersionStatus { RELEASE, DEBUG, LOCAL };
LORIMEL_ENUM(VersionStatus, RELEASE, DEBUG, LOCAL)

/// The settings of the build, from settings/ConfigurationController.json. It holds two sets of servers; `version`
/// chooses the release set with `RELEASE`, and the test set otherwise. A front end may point them elsewhere before the
/// SDK starts.
struct ConfigurationController {
    static ConfigurationController& Instance();

    const std::string& APIServerURL() const { return IsRelease() ? API_Server_URL_Release : API_Server_URL_Beta; }
    const std::string& APIServerSecret() const
    {
        return IsRelease() ? API_Server_Secret_Release : API_Server_Secret_Beta;
    }
    /// Seconds.
    int APIServerTimeout() const { return IsRelease() ? API_Server_Timeout_Release : API_Server_Timeout_Beta; }
    const std::string& ResServerURL() const { return IsRelease() ? Res_Server_URL_Release : Res_Server_URL_Beta; }
    bool BuildAppBundle() const { return IsRelease() ? ReleaseBuildAppBundle : DebugBuildAppBundle; }
    bool SocketIOEnabled() const { return Socket_IO_Enabled; }
    bool IsRelease() const { return version == VersionStatus::RELEASE; }

    static constexpr int kDefaultTimeoutSeconds = 15;

    VersionStatus version = VersionStatus::DEBUG;
    std::string API_Server_URL_Release;
    std::string API_Server_Secret_Release;
    int API_Server_Timeout_Release = kDefaultTimeoutSeconds;
    std::string API_Server_URL_Beta;
    std::string API_Server_Secret_Beta;
    int API_Server_Timeout_Beta = kDefaultTimeoutSeconds;
    bool Socket_IO_Enabled = false;
    std::string Res_Server_URL_Release;
    std::string Res_Server_URL_Beta;

    /// The 32 bytes and the 16 bytes under which the save is enciphered. Changing them orphans every local save.
    std::string SaveKey;
    std::string SaveIV;
    /// The key of `AESUtils`: 16, 24 or 32 bytes.
    std::string AesKey;
    std::string BundleKey; ///< 16 letters, for bundles and the plug-in configuration.
    std::string RC4Key;

    /// What the Facebook login asks for.
    bool kUserPermissionLoginToken = true;
    bool kUserPermissionBasicInfo = true;
    bool kUserPermissionPublish = false;
    bool kUserPermissionFriendList = true;

    /// For packaging on phones. These settings ship with the game, so the signing passwords have no place here.
    bool AndroidKeyStoreUseConfiguration = false;
    std::string AndroidKeyStorePath;
    std::string AndroidKeyStoreAlias;
    bool iOSAddPushNotification = false;
    std::string AESToolPath;
    std::string UPDATE_URL;
    std::string PrivacyPolicyURL;
    bool DebugBuildAppBundle = false;
    bool ReleaseBuildAppBundle = false;

    LORIMEL_DESCRIBE(ConfigurationController, void, version, API_Server_URL_Release, API_Server_Secret_Release,
                     API_Server_Timeout_Release, API_Server_URL_Beta, API_Server_Secret_Beta, API_Server_Timeout_Beta,
                     Socket_IO_Enabled, Res_Server_URL_Release, Res_Server_URL_Beta, SaveKey, SaveIV, AesKey, BundleKey,
                     RC4Key, kUserPermissionLoginToken, kUserPermissionBasicInfo, kUserPermissionPublish,
                     kUserPermissionFriendList, AndroidKeyStoreUseConfiguration, AndroidKeyStorePath,
                     AndroidKeyStoreAlias, iOSAddPushNotification, AESToolPath, UPDATE_URL, PrivacyPolicyURL,
                     DebugBuildAppBundle, ReleaseBuildAppBundle)
};

/// Settings for development, from settings/DebugConfigController.json.
struct DebugConfigController {
    static DebugConfigController& Instance();

    int maxEnergy = 5;

    LORIMEL_DESCRIBE(DebugConfigController, void, maxEnergy)
};

} // namespace lorimel
