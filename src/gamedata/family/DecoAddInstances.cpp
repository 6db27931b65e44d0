/*
 * Start-up fills the slots of `AubrellCommon`: `RuntimeInitialize` logs and hands over to
 * `InitAubrellCommon`, which gives the shared instance a new object each for music, analytics,
 * pop-ups, ads and utilities. Callers such as `PlaySound(Sound)` reach the services through that
 * instance, so the slots are filled first.
 */
#include "gamedata/family/DecoAddInstances.h"

#include "ads/DecoAds.h"
#include "analytics/DecoBI.h"
#include "gamedata/family/AubrellCommon.h"
#include "gamedata/family/DecoMusic.h"
#include "gamedata/family/DecoUI.h"
#include "gamedata/family/DecoUtils.h"
#include "sdk/core/DebugUtil.h"

namespace lorimel {

void DecoAddInstances::RuntimeInitialize()
{
    DebugUtil::Log("DecoAddInstances, RuntimeInitialize");
    InitAubrellCommon();
}

void DecoAddInstances::InitAubrellCommon()
{
    DebugUtil::Log("DecoAddInstances, InitAubrellCommon");
    AubrellCommon& family = AubrellCommon::Instance();
    family.SetInstances(std::make_unique<DecoMusic>());
    family.SetInstances(std::make_unique<DecoBI>());
    family.SetInstances(std::make_unique<DecoUI>());
    family.SetInstances(std::make_unique<DecoAds>());
    family.SetInstances(std::make_unique<DecoUtils>());
}

} // namespace lorimel
