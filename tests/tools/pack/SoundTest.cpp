#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "pack/sound/SoundRenderer.h"

#include <gmock/gmock.h>

namespace lorimel::pack {
namespace {

Waveform Render(std::string_view sounds)
{
    return SoundRenderer{}.Render(SoundRecipe::Read(ParseJson(sounds), "it", "."));
}

TEST(Sound, ComesOutLevelAndNeverClips)
{
    const Waveform faint = Render(R"({"it": [{"synth": "0.5 sine 800", "gain": -40}]})");
    const Waveform crowded = Render(R"({"it": [{"marimba": "[ceg]eg", "gain": 20}, {"synth": "0.5 square 500"}]})");
    EXPECT_NEAR(faint.Loudness(), crowded.Loudness(), 0.1f);
    EXPECT_LT(Render(R"({"it": {"mix": [{"synth": "0.1 whitenoise", "decay": 0.002}], "level": 20}})").Peak(), 0.75f);
}

TEST(Sound, ALoopCarriesItsTailOverTheSeam)
{
    // The note starts just before the end, at a pitch that does not divide the loop.
    const Waveform loop = Render(R"({"it": {"mix": [{"synth": "0.6 sine 111", "at": 0.8}], "loop": 1}})");
    ASSERT_EQ(loop.Frames(), Waveform::kRate);
    EXPECT_GT(std::abs(loop.samples.front()), loop.Peak() / 2);
    EXPECT_NEAR(loop.samples.front(), loop.samples.back(), loop.Peak() / 50);
}

TEST(Sound, TheGameKnowsAClipsLengthDecodesItAndRefusesHalfOfOne)
{
    const std::string ogg = SoundRenderer{}.EncodeOgg(Render(R"({"it": [{"synth": "1.5 pinknoise"}]})"));
    const auto clip = MakeAsset<AudioClip>(ogg);
    EXPECT_NEAR(clip->Length(), 1.5f, 0.005f);
    EXPECT_ANY_THROW(AudioClip{ogg.substr(0, ogg.size() / 2)});
    EXPECT_ANY_THROW(AudioClip{"OggS"});

    std::string complaints;
    const Log::Handler before = Log::SetHandler([&](LogLevel, std::string_view line) { complaints += line; });
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_TRUE(AudioDevice::Open());
    // More than there are channels.
    std::array<Voice, 40> voices;
    for (Voice& voice : voices) {
        voice.SetPitch(2);
        voice.Play(clip, true);
    }
    // They wait while the clip is decoded, and then take the channels from each other.
    AudioDevice::StartWaitingSounds();
    voices.front().Stop();
    voices.back().Play(clip, false);
    AudioDevice::Close();
    Log::SetHandler(before);
    EXPECT_EQ(complaints, "");
}

TEST(Sound, AFaultyRecipeSaysWhatIsWrong)
{
    const std::pair<const char*, const char*> kCases[] = {
        {R"({"it": [{"kazoo": "c"}]})", "kazoo"},
        {R"({"it": [{"sound": "it"}]})", "borrows itself"},
        {R"({"it": [{"score": "missing.abc"}]})", "missing.abc"},
        {R"({"it": [{"synth": "sine 440"}]})", "length"},
        {R"({"it": [{"synth": "1 sine 440", "effects": "wobble"}]})", "sox failed"},
        {R"({"it": [{"harp": "c?e"}]})", "in the score"},
    };
    for (const auto& [sounds, complaint] : kCases)
        EXPECT_THAT([&] { Render(sounds); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)));
}

} // namespace
} // namespace lorimel::pack
