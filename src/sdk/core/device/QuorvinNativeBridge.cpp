/*
 * Answers the calls meant for a phone's own code by forwarding them to the platform services, the
 * application, the screen, the sound pool and the bundle decipherer, and keeps no state of its
 * own. Parameters left unnamed are accepted but have no effect.
 */
#include "sdk/core/device/QuorvinNativeBridge.h"

#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "engine/render/Screen.h"
#include "platform/DeviceFacts.h"
#include "platform/Links.h"
#include "platform/NativeServices.h"
#include "platform/PrivacyDialog.h"
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/audio/SoundPool.h"
#include "sdk/online/bundles/EncryptDecrypt.h"

namespace lorimel::QuorvinNativeBridge {

int GetVersionCode()
{
    return NativeServices::VersionCode();
}

std::string GetVersionName()
{
    return std::string{Application::Version()};
}

std::string getDeivceId()
{
    return DeviceFacts::UniqueId();
}

std::string getIMEI()
{
    return DeviceFacts::Imei();
}

// Gives the same value as getDeivceId, so the two cannot serve as independent identifiers.
std::string getAndroidID()
{
    return DeviceFacts::UniqueId();
}

std::string getMacAddress()
{
    return DeviceFacts::MacAddress();
}

std::string getDeviceType()
{
    return DeviceFacts::Type();
}

int GetAndroidSDKVersion()
{
    return NativeServices::ApiLevel();
}

ScreenOrientation GetScreenOrientation()
{
    // Whatever does not count as landscape is reported as portrait; there is no third answer.
    return Screen::IsLandscape() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

std::string getPurchases()
{
    return NativeServices::OwnedPurchases();
}

bool IsAppInstalled(const std::string& packageName)
{
    return NativeServices::IsAppInstalled(packageName);
}

bool IsFacebookInstalled()
{
    return IsAppInstalled("com.facebook.katana");
}

// Only opens the store page: the update itself is left to the player, and the caller gets no
// result.
void RequestInAppUpdate()
{
    Links::OpenStorePage();
}

void ShowPrivacy(const std::string& title, const std::string& message, const std::string& linkTitle,
                 const std::string& linkUrl, const std::string& agreeTitle, const std::string& cancelTitle,
                 const std::string& gameObjectName)
{
    // The six texts are matched to the dialog's fields by position. All are strings, so the
    // compiler would not notice two of them swapped.
    PrivacyDialog::Show({title, message, linkTitle, linkUrl, agreeTitle, cancelTitle}, gameObjectName);
}

// Opens the address exactly as given, unlike the next two functions, which build theirs from a
// profile name.
void OpenFacebookAndroid(const std::string& facebookUrl, const std::string&)
{
    Links::Open(facebookUrl);
}

void OpenTwitterAndroid(const std::string& name, const std::string&)
{
    Links::Open("https://twitter.com/" + name);
}

void OpenInstagramAndroid(const std::string& name, const std::string&)
{
    Links::Open("https://instagram.com/" + name);
}

bool FBMessagerShare(const std::string& linkUrl, const std::string&, const std::string&, const std::string&,
                     const std::string&, const std::string&)
{
    // Only the link is handed on; the picture, page, titles and button text are dropped.
    return NativeServices::ShareInMessenger(linkUrl);
}

void InitSound(const std::string& path)
{
    SoundPool::Instance().SetFolder(path);
}

int LoadSound(const std::string& soundName)
{
    return SoundPool::Instance().Load(soundName);
}

int PlaySound(const std::string& soundName, bool loop)
{
    // The switch is checked only when a sound starts. With sounds off the pool is not asked at
    // all, and a sound that is already playing is not stopped here.
    return AudioManager::SoundClose() ? -1 : SoundPool::Instance().Play(soundName, loop);
}

void StopSound(int soundId)
{
    // Takes the id that PlaySound returned, not the result of LoadSound.
    SoundPool::Instance().Stop(soundId);
}

void PauseAllSound()
{
    SoundPool::Instance().PauseAll();
}

void ResumeAllSound()
{
    SoundPool::Instance().ResumeAll();
}

void ReleaseSoundPool()
{
    SoundPool::Instance().Release();
}

void TestSound()
{
    SoundPool::Instance().PlayAnyLoaded();
}

std::string DecryptFile(const std::filesystem::path& filePath)
{
    // Not const, so that the buffer can be moved into the decipherer below; it must not be read
    // after that.
    std::optional<std::string> bytes = ReadFile(filePath);
    if (!bytes)
        throw std::runtime_error("Cannot read " + filePath.string());
    // A phone would try its own library first. Ours is native code already, and there is only this one format.
    return EncryptDecrypt::DecryptBytes(std::move(*bytes));
}

} // namespace lorimel::QuorvinNativeBridge
