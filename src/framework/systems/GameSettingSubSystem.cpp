/*
 * Applies the stored settings at start, and moves light maps between the scene and a store of its
 * own.
 */
#include "framework/systems/GameSettingSubSystem.h"

#include "engine/input/Input.h"
#include "framework/systems/AudioSubSystem.h"
#include "gamedata/constants/CacheUtil.h"

namespace lorimel {

void GameSettingSubSystem::Start()
{
    Input::SetMultiTouchEnabled(false);

    // The settings windows store "0" for off.
    AudioSubSystem::Instance().SetSoundClose(CacheUtil::GetString("SoundState") == "0");
    AudioSubSystem::Instance().SetMusicClose(CacheUtil::GetString("MusicState") == "0");
}

void GameSettingSubSystem::EnableLightMap(bool enable)
{
    std::vector<LightmapData>& inScene = Lighting::Current().lightmaps;
    // Swaps only into an empty side, so a repeated call changes nothing: three maps switched off
    // go aside, and a second switch-off leaves them there.
    if (enable ? inScene.empty() : currentLightmapDatas_.empty())
        std::swap(inScene, currentLightmapDatas_);
}

} // namespace lorimel
