/// The SDK's one gateway to what a phone's own code provides. On the desktop `src/platform` answers.
#pragma once

#include <filesystem>
#include <string>

namespace lorimel::QuorvinNativeBridge {

enum class ScreenOrientation { Portrait, Landscape };

int GetVersionCode();
std::string GetVersionName();
/// The id that a guest logs in with. Unlike the one in the save, it survives a wiped or damaged save.
std::string getDeivceId();
std::string getIMEI();
std::string getAndroidID();
std::string getMacAddress();
std::string getDeviceType();
int GetAndroidSDKVersion();
ScreenOrientation GetScreenOrientation();

/// What the store says the player owns: a JSON array of objects whose "json" is a purchase's JSON text.
std::string getPurchases();
bool IsAppInstalled(const std::string& packageName);
bool IsFacebookInstalled();
void RequestInAppUpdate();

/// The answer comes later, as the message `OnPrivacyAccepted` or `OnPrivacyRefused` to the scene object of that name.
void ShowPrivacy(const std::string& title, const std::string& message, const std::string& linkTitle,
                 const std::string& linkUrl, const std::string& agreeTitle, const std::string& cancelTitle,
                 const std::string& gameObjectName);

void OpenFacebookAndroid(const std::string& facebookUrl, const std::string& pageId);
void OpenTwitterAndroid(const std::string& name, const std::string& pageId);
void OpenInstagramAndroid(const std::string& name, const std::string& pageId);
/// Whether the share was started.
bool FBMessagerShare(const std::string& linkUrl, const std::string& imageUrl, const std::string& pageId,
                     const std::string& title, const std::string& subTitle, const std::string& buttonText);

/// The pool of short sounds, which are named without their folder.
void InitSound(const std::string& path);
/// -1 when there is no such sound.
int LoadSound(const std::string& soundName);
/// The id of the playing sound; -1 when sounds are switched off or there is no such sound.
int PlaySound(const std::string& soundName, bool loop);
void StopSound(int soundId);
void PauseAllSound();
void ResumeAllSound();
void ReleaseSoundPool();
void TestSound();

/// The plain bytes of an enciphered bundle. Throws when the file is missing or damaged.
std::string DecryptFile(const std::filesystem::path& filePath);

/// Only an iOS build has any use for the rest.
inline void OpenSettingIOS() {}
inline void OpenAppStoreRate(const std::string& rateUrl) {}
inline void ShowRateUsViewController(const std::string& url, const std::string& title, const std::string& message,
                                     const std::string& rateButtonText, const std::string& laterButtonText,
                                     const std::string& noButtonText, const std::string& gameObjectName)
{
}
inline void SaveDataToKeyChain(const std::string& key, const std::string& data) {}

inline std::string GetDataFromKeyChain(const std::string& key)
{
    return {};
}

inline bool IsNotificationPermissionOpen()
{
    return true;
}

} // namespace lorimel::QuorvinNativeBridge
