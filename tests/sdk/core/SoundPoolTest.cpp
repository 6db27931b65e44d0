/*
 * Plays sounds by name from the game's own content, and expects -1 for an unknown name or while
 * sound is off.
 */
#include "sdk/core/audio/AudioManager.h"
#include "sdk/core/device/QuorvinNativeBridge.h"
#include "support/ContentTest.h"

namespace lorimel {
namespace {

using namespace QuorvinNativeBridge;
using SoundPoolTest = ContentTest;

TEST_F(SoundPoolTest, TheGamesSoundsPlayByNameUnlessSwitchedOff)
{
    restore.Keep(AudioManager::SoundClose, AudioManager::SetSoundClose);
    InitSound("Export/UI/Basic/Audios/Sound");
    const int first = PlaySound("button", false);
    EXPECT_GT(first, 0);
    // Each play gets a number of its own, even for the same sound.
    EXPECT_GT(PlaySound("button", false), first);
    EXPECT_EQ(PlaySound("no such sound", false), -1);

    AudioManager::SetSoundClose(true);
    EXPECT_EQ(PlaySound("button", false), -1);
}

} // namespace
} // namespace lorimel
