/*
 * Resolves a cue to its effect and sound through `StoreManager` on each call, as the cue itself
 * holds only an id.
 */
#include "gamedata/family/MatchCue.h"

#include "gamedata/tables/GeneralTables.h"
#include "gamedata/tables/StoreManager.h"

namespace lorimel {

bool MatchCue::Exists() const
{
    return static_cast<bool>(StoreManager::Instance().GetEffectAndSoundsById(id_));
}

const std::string& MatchCue::EffectName() const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    const auto row = StoreManager::Instance().GetEffectAndSoundsById(id_);
    return row ? row->effectName : none;
}

Sound MatchCue::SoundId() const
{
    const auto row = StoreManager::Instance().GetEffectAndSoundsById(id_);
    // Without a row this is `Sound{0}`, which matches no named sound.
    return Sound{row ? row->Sound_ID : 0};
}

void MatchCue::PlaySound() const
{
    lorimel::PlaySound(SoundId());
}

} // namespace lorimel
