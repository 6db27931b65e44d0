/*
 * Forwards calls from the facade to whichever services its slots hold at that moment, so
 * installing another service changes what these methods do.
 */
#include "gamedata/family/AubrellCommon.h"

#include "engine/core/Immortal.h"
#include "engine/host/Application.h"
#include "gamedata/inventory/MUserInfoManager.h"
#include "liveops/treasure/GameTreasureMgr.h"
#include "platform/Links.h"
#include "sdk/core/DebugUtil.h"
#include "sdk/online/bundles/ResourcesManager.h"

namespace lorimel {

AubrellCommon& AubrellCommon::Instance()
{
    return Immortal<AubrellCommon>();
}

int AubrellCommon::CurrentLevel()
{
    return GameTreasureMgr::Instance().LevelInPlay();
}

void AubrellCommon::InvokeDecoCommonPosEvent(AubrellPos pos)
{
    m_BI->BIListening(pos);
}

void AubrellCommon::InvokeMatchBI(AubrellPos pos)
{
    // The level is read at the moment of the call and travels as the only value beside the
    // position.
    m_BI->BIListening({pos, {CurrentLevel()}});
}

void AubrellCommon::CleanResources()
{
    // This call is virtual, so the installed music service decides what is dropped.
    m_Music->ClearMusicPool();
    ResourcesManager::Instance().Clear();
    ResourcesManager::Instance().UnLoadAllCache();
}

void AubrellCommon::OpenAppStore() const
{
    // The `market` scheme addresses the store app on Android; the page is chosen by this
    // application's own identifier.
    Links::Open(fmt::format("market://details?id={}", Application::Identifier()));
}

void AubrellCommon::OnNotify() const
{
    DebugUtil::Log("onnotify!!!");
}

} // namespace lorimel
