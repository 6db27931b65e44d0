/*
 * Holds the neutral music service's fallback for loading a clip, which logs an error and returns
 * null, and the shared complaint.
 */
#include "gamedata/family/AubrellMusicBase.h"

#include "sdk/core/DebugUtil.h"

namespace lorimel {

AssetRef<AudioClip> AubrellMusicBase::LoadAudio(Sound, bool)
{
    Complain();
    return nullptr;
}

void AubrellMusicBase::Complain()
{
    DebugUtil::LogError("Dont use these Base Classes in the final AubrellProj, GoTo AubrellCommon.SetInstances to set "
                        "the Derived Classes");
}

} // namespace lorimel
