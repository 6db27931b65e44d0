/*
 * Brings up the SDK in Init on a scene object created for it, and chooses offline mode in Start.
 * The advertising id arrives separately through a callback.
 */
#include "framework/systems/SDKManagerPack.h"

#include "ads/SDK.h"
#include "framework/assets/SceneObjectFactory.h"
#include "framework/systems/NetworkSubSystem.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/core/TableManager.h"
#include "sdk/core/Utils.h"
#include "sdk/core/events/SceneSubject.h"
#include "sdk/online/bundles/ResourcesManager.h"
#include "sdk/online/bundles/VersionManager.h"
#include "sdk/online/download/DownloadManager.h"

namespace lorimel {

void SDKManagerPack::Init()
{
    DebugUtil::LogEnable = true;

    host_ = SceneObjectFactory::Create(true);
    host_->SetName("SDKManagerPack");
    // An instance that exists already is kept, so that there is no second one.
    if (!ResourcesManager::HasInstance())
        host_->AddComponent<ResourcesManager>();
    host_->AddComponent<SceneSubject>();

    TableManager::Instance().InitLocation("configs");
    SDK::GetInstance().Initialize(false);
    Utils::GetADIDByPlatformAsync(std::bind_front(&SDKManagerPack::GetID, this));
    DownloadManager::Instance().SetMaxDownloadsCount(1);
}

void SDKManagerPack::Start()
{
    // UseNetwork is false until NetworkSubSystem::Init has run, so that Init has to come before
    // this Start.
    if (!NetworkSubSystem::Instance().UseNetwork())
        VersionManager::Instance().StartOfflineMode();
}

void SDKManagerPack::Release()
{
    // The member is emptied before the object goes, so no handle to a destroyed host stays behind.
    SceneObjectFactory::Destroy(std::exchange(host_, nullptr));
}

void SDKManagerPack::GetID(const std::string& advertisingId, bool trackingEnabled, const std::string& error)
{
    // Whatever id arrives is stored; the tracking flag and the error are only logged.
    advertisingId_ = advertisingId;
    DebugUtil::Log("advertisingId {} {} {}", advertisingId, trackingEnabled, error);
}

} // namespace lorimel
