/*
 * Plays silent clips through the audio manager and checks the loudness of their sources and which
 * entries are still there as time passes. Ids returned by the play calls are the link: GetAudio
 * gives a false handle once an entry has ended. Volumes and switches are static and outlive a
 * test, so the fixture records them first and restores them afterwards.
 */
#include "sdk/core/audio/AudioManager.h"

#include "engine/WorldTest.h"
#include "engine/audio/AudioSource.h"

namespace lorimel {
namespace {

class AudioManagerTest : public WorldTest {
protected:
    AudioManagerTest()
    {
        for (float* volume :
             {&AudioManager::globalVolume, &AudioManager::globalMusicVolume, &AudioManager::globalSoundsVolume})
            restore.Keep(*volume);
        restore.Keep(AudioManager::ignoreDuplicateMusic);
        restore.Keep(AudioManager::ignoreDuplicateSounds);
        restore.Keep(AudioManager::MusicClose, AudioManager::SetMusicClose);
        restore.Keep(AudioManager::SoundClose, AudioManager::SetSoundClose);
    }

    // Reads the source, where the global volume is already applied. The entry must still exist.
    static float Loudness(int id) { return AudioManager::GetAudio(id)->Source()->Volume(); }

    AssetRef<AudioClip> tune = AudioClip::Silence(60);
    AssetRef<AudioClip> click = AudioClip::Silence(0.5f);
};

TEST_F(AudioManagerTest, NewMusicFadesInOverTheOldInRealTime)
{
    // Game time stands still from here on, so a fade that moves must be running on real time.
    Time::SetScale(0);
    const int first = AudioManager::PlayMusic(tune);
    RunSeconds(1.1f);
    AudioManager::globalMusicVolume = 0.5f;
    // The new music fades in over 4 seconds and the old fades out over 2. After one second, at a
    // global volume of 0.5, the old is at 0.5 * 1/2 = 0.25 and the new at 0.5 * 1/4 = 0.125.
    const int second = AudioManager::PlayMusic(tune, 1, true, false, 4, 1, 2);
    RunSeconds(1);
    EXPECT_NEAR(Loudness(first), 0.25f, 0.01f);
    EXPECT_NEAR(Loudness(second), 0.125f, 0.01f);

    // Brings the total to 2.1 seconds, past the old music's fade, so its entry and its source must
    // be gone.
    RunSeconds(1.1f);
    EXPECT_FALSE(AudioManager::GetAudio(first));
    EXPECT_EQ(AudioManager::Instance().Owner().Name(), "AudioManager");
    EXPECT_EQ(AudioManager::Instance().Owner().GetComponents<AudioSource>().size(), 1u);

    AudioManager::ignoreDuplicateMusic = true;
    EXPECT_EQ(AudioManager::PlayMusic(tune), second);
}

TEST_F(AudioManagerTest, SwitchedOffMusicWaitsWhileSwitchedOffSoundsAreGone)
{
    const int sound = AudioManager::PlaySound(click, 0.8f, true);
    RunFrames();
    EXPECT_EQ(Loudness(sound), 0.8f);

    AudioManager::SetMusicClose(true);
    AudioManager::SetSoundClose(true);
    // Switched-off music still gets an entry that waits in silence, while a sound is refused
    // outright. ResumeAll must not start the waiting music either.
    const int music = AudioManager::PlayMusic(tune);
    EXPECT_EQ(AudioManager::PlaySound(click), AudioManager::kNoAudio);
    AudioManager::ResumeAll();
    RunFrames();
    EXPECT_FALSE(AudioManager::GetAudio(sound));
    EXPECT_FALSE(AudioManager::GetAudio(music)->Source()->IsPlaying());

    AudioManager::SetMusicClose(false);
    RunFrames();
    EXPECT_TRUE(AudioManager::GetAudio(music)->Playing());
}

TEST_F(AudioManagerTest, AnEntryEndsWithItsClipOrItsObject)
{
    const auto bell = SceneObject::Create("Bell");
    const int once = AudioManager::PlaySound(click);
    const int ringing = AudioManager::PlaySound(click, 1, true, bell);
    // The flag asks for looping: the clip lasts half a second, so without it the entry would be
    // gone after the one second below.
    const int looping = AudioManager::PlaySound(click, true);
    const int lower = AudioManager::PlaySound(click, true, 0.5f);
    RunSeconds(1);
    EXPECT_FALSE(AudioManager::GetAudio(once));
    EXPECT_TRUE(AudioManager::GetAudio(ringing));
    ASSERT_TRUE(AudioManager::GetAudio(looping));
    EXPECT_EQ(Loudness(looping), 1);
    ASSERT_TRUE(AudioManager::GetAudio(lower));
    EXPECT_EQ(AudioManager::GetAudio(lower)->Source()->Pitch(), 0.5f);

    Destroy(bell);
    RunFrames(2);
    EXPECT_FALSE(AudioManager::GetAudio(ringing));
}

TEST_F(AudioManagerTest, ASceneLoadSparesOnlyPersistentOrBrandNewMusic)
{
    UseScenes([](const std::string& name) { return SceneObject::CreateTemplate(name); });
    // With zero frames before it, the load is requested in the same frame as the play call, which
    // is what makes music brand new. A sound gets no such grace.
    const auto survivesALoad = [](int id, int framesBefore) {
        RunFrames(framesBefore);
        Scene::Load("Other");
        RunFrames();
        return static_cast<bool>(AudioManager::GetAudio(id));
    };
    EXPECT_FALSE(survivesALoad(AudioManager::PlayMusic(tune), 1));
    EXPECT_TRUE(survivesALoad(AudioManager::PlayMusic(tune), 0));
    EXPECT_TRUE(survivesALoad(AudioManager::PlayMusic(tune, 1, true, true), 1));
    EXPECT_FALSE(survivesALoad(AudioManager::PlaySound(tune), 0));
}

TEST_F(AudioManagerTest, AVolumeAskedAboveFullFadesToFullAndOutFromThere)
{
    AudioManager::globalMusicVolume = 0.5f;
    // The requested 2 is held to 1, so the source reaches 1 * 0.5. Halfway through the fade-out it
    // is at 0.25; a fade starting from 2 would still be at 0.5.
    const int loud = AudioManager::PlayMusic(tune, 2);
    RunSeconds(1.1f);
    EXPECT_EQ(AudioManager::GetAudio(loud)->Volume(), 1);
    EXPECT_EQ(Loudness(loud), 0.5f);

    AudioManager::StopAllMusic();
    RunSeconds(0.5f);
    EXPECT_NEAR(Loudness(loud), 0.25f, 0.02f);
    RunSeconds(0.6f);
    EXPECT_FALSE(AudioManager::GetAudio(loud));
    AudioManager::globalMusicVolume = 1;
}

} // namespace
} // namespace lorimel
