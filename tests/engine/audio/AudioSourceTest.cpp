/*
 * Follows an audio source's clock through play, pause, end, loop and switching off its object,
 * with the game's time scale at 0 throughout.
 */
#include "engine/audio/AudioSource.h"

#include "engine/WorldTest.h"

namespace lorimel {
namespace {

using AudioSourceTest = WorldTest;

TEST_F(AudioSourceTest, KnowsWhatIsPlayingWithoutADeviceAndWhileTheGameIsPaused)
{
    Time::SetScale(0);
    const auto source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Silence(2));
    source->SetPitch(2);
    source->Play();
    RunSeconds(0.5f);
    source->Pause();
    RunSeconds(5);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    RunSeconds(0.4f);
    // At pitch 2, 0.5 seconds play 1 second of the clip and 0.4 play 0.8 more. The pause adds
    // nothing. Another 0.2 would reach 2.2, past the clip's 2 seconds, so it stops.
    EXPECT_NEAR(source->Position(), 1.8f, 1e-3f);
    RunSeconds(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    RunSeconds(5);
    EXPECT_TRUE(source->IsPlaying());
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

} // namespace
} // namespace lorimel
