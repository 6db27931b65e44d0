/*
 * Forwards each call to the music slot of `AubrellCommon`, fetched anew every time, so a call
 * reaches whichever object fills the slot at that moment.
 */
#include "gamedata/family/Sound.h"

#include "gamedata/family/AubrellCommon.h"

namespace lorimel {

void PlaySound(Sound sound)
{
    AubrellCommon::Instance().m_Music->PlaySound(sound);
}

void PlaySound(const std::string& clipName)
{
    AubrellCommon::Instance().m_Music->PlaySound(clipName);
}

void PrepareSound(Sound sound)
{
    AubrellCommon::Instance().m_Music->PrepareSound(sound);
}

void PlayMusic(Sound music, const MusicOptions& options)
{
    AubrellCommon::Instance().m_Music->PlayMusic(music, options);
}

} // namespace lorimel
