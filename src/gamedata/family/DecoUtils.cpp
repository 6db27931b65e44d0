/*
 * Opens the social pages and tells whether the player is logged in to Facebook. The Facebook page
 * has two routes: the native bridge when the app is installed, otherwise the plain link through
 * `Links`. Instagram and Twitter go straight to the bridge with the account name and id, without
 * such a check here.
 */
#include "gamedata/family/DecoUtils.h"

#include "platform/Links.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "sdk/online/account/FacebookManager.h"

namespace lorimel {

namespace {

// The game has no real pages yet, so these lead nowhere.
constexpr char kPageLink[] = "https://social.lorimel.example/lorimel";
constexpr char kAccountName[] = "lorimel";
constexpr char kAccountId[] = "0";

} // namespace

void DecoUtils::OpenFacebookFanpage()
{
    if (QuorvinNativeBridge::IsFacebookInstalled()) {
        DebugUtil::Log("facebook is installed");
        QuorvinNativeBridge::OpenFacebookAndroid(kPageLink, kAccountName);
    } else {
        DebugUtil::Log("facebook is not installed");
        Links::Open(kPageLink);
    }
}

void DecoUtils::OpenInstagramFanpage()
{
    QuorvinNativeBridge::OpenInstagramAndroid(kAccountName, kAccountId);
}

void DecoUtils::OpenTwitterFanpage()
{
    QuorvinNativeBridge::OpenTwitterAndroid(kAccountName, kAccountId);
}

bool DecoUtils::IsFacebookLogin() const
{
    return FacebookManager::Instance().IsLoggedIn();
}

} // namespace lorimel
