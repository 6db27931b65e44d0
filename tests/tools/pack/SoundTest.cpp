/*
 * Renders sounds from JSON recipes, encodes them as Ogg and plays them through the audio device,
 * checking each stage by what can be measured. The recipe tests judge the rendered samples or the
 * message of the exception. The playback tests run on SDL's dummy driver and register the closing
 * of the device with a Restorer. Their results are read from the log, from the mixed samples or
 * from what the memory ledger holds.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Voice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/MemoryLedger.h"
#include "pack/sound/SoundRenderer.h"
#include "support/Restorer.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <numbers>
#include <thread>

namespace lorimel::pack {
namespace {

// A recipe document has to name its sound "it", since that is the entry read here. Parsing,
// reading and rendering all happen inside this call, so a fault in any of them comes out of it as
// an exception.
Waveform Render(std::string_view sounds)
{
    return SoundRenderer{}.Render(SoundRecipe::Read(ParseJson(sounds), "it", "."));
}

TEST(Sound, ComesOutLevelAndNeverClips)
{
    // The gains lie 60 apart, -40 against 20, and the sources differ too, so loudness within 0.1
    // of each other has to come from the renderer's levelling.
    const Waveform faint = Render(R"({"it": [{"synth": "0.5 sine 800", "gain": -40}]})");
    const Waveform crowded = Render(R"({"it": [{"marimba": "[ceg]eg", "gain": 20}, {"synth": "0.5 square 500"}]})");
    EXPECT_NEAR(faint.Loudness(), crowded.Loudness(), 0.1f);
    EXPECT_LT(Render(R"({"it": {"mix": [{"synth": "0.1 whitenoise", "decay": 0.002}], "level": 20}})").Peak(), 0.75f);
}

TEST(Sound, ALoopCarriesItsTailOverTheSeam)
{
    // The note starts just before the end, at a pitch that does not divide the loop.
    const Waveform loop = Render(R"({"it": {"mix": [{"synth": "0.6 sine 111", "at": 0.8}], "loop": 1}})");
    // The note runs from 0.8 to 1.4 s, yet the loop stays exactly one second long: the last 0.4 s
    // have to be laid over its beginning.
    ASSERT_EQ(loop.Frames(), Waveform::kRate);
    // Nothing else sounds before 0.8 s, so a loud first sample can only be the wrapped tail. At
    // the seam the note is 0.2 s old, 22.2 cycles of 111 Hz, well away from a zero crossing.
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
    Restorer restore;
    // The capture installs the new handler as this lambda is built and keeps the old one, which
    // the lambda puts back when it is undone.
    restore.Then([before = Log::SetHandler([&](LogLevel, std::string_view line) { complaints += line; })] {
        Log::SetHandler(before);
    });
    restore.SetEnvironment("SDL_AUDIODRIVER", "dummy");
    EXPECT_TRUE(AudioDevice::Open());
    restore.Then(AudioDevice::Close);
    // More than there are channels.
    std::array<Voice, 40> voices;
    for (Voice& voice : voices) {
        voice.SetPitch(2);
        voice.Play(clip, true);
    }
    // They wait while the clip is decoded, and then take the channels from each other.
    AudioDevice::StartWaitingSounds();
    // Close has to cope with a stopped voice, a restarted one and the rest still looping; the
    // voices themselves are destroyed only after it.
    voices.front().Stop();
    voices.back().Play(clip, false);
    AudioDevice::Close();
    restore.UndoAll();
    EXPECT_EQ(complaints, "");
}

/// What the device mixes, left and right in turn.
struct Heard {
    std::mutex lock;
    std::vector<Sint16> samples;

    // SDL_mixer calls this from its audio thread with the finished mix, so the samples are shared
    // with the test and touched only under the lock. The byte count is halved into 16-bit samples:
    // 4096 bytes add 2048 samples, or 1024 left and right pairs.
    static void Add(void* heard, Uint8* stream, int bytes)
    {
        auto& self = *static_cast<Heard*>(heard);
        const auto* samples = reinterpret_cast<const Sint16*>(stream);
        const std::scoped_lock lock(self.lock);
        self.samples.insert(self.samples.end(), samples, samples + bytes / sizeof(Sint16));
    }
};

TEST(Sound, BothSpeakersPlayAMonoSoundWholeAndAStereoOneKeepsItsSides)
{
    constexpr double kSeconds = 0.4;
    // Builds a 300 Hz tone at half of full scale. With two channels the samples alternate left and
    // right, and the right one stays zero, so a leak between the sides shows.
    const auto tone = [&](int channels) {
        Waveform wave{channels, {}};
        for (int frame = 0; frame < RoundToInt(kSeconds * Waveform::kRate); ++frame) {
            const auto sample =
                static_cast<float>(0.5 * std::sin(frame * 2 * std::numbers::pi * 300 / Waveform::kRate));
            wave.samples.push_back(sample);
            if (channels == 2)
                wave.samples.push_back(0);
        }
        return MakeAsset<AudioClip>(SoundRenderer{}.EncodeOgg(wave));
    };
    const auto mono = tone(1);
    const auto leftOnly = tone(2);

    // Heard before the restorer, so that the device closes while what it mixes into is still there.
    Heard heard;
    Restorer restore;
    restore.SetEnvironment("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(AudioDevice::Open());
    restore.Then(AudioDevice::Close);
    Mix_SetPostMix(&Heard::Add, &heard);
    restore.Then([] { Mix_SetPostMix(nullptr, nullptr); });
    const struct {
        AssetRef<AudioClip> clip;
        float pitch;
        bool bothSides;
        /// Started while an earlier sound of the clip plays, which then stops before it is heard.
        bool afterAnother = false;
    } kCases[] = {{mono, 1, true}, {mono, 2, true}, {leftOnly, 1, false}, {leftOnly, 2, false}, {mono, 1, true, true}};
    for (const auto& [clip, pitch, bothSides, afterAnother] : kCases) {
        Voice earlier;
        if (afterAnother) {
            earlier.Play(clip, false);
            AudioDevice::StartWaitingSounds();
            // Sooner, the same sound would not start again.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        {
            const std::scoped_lock lock(heard.lock);
            heard.samples.clear();
        }
        Voice voice;
        voice.SetPitch(pitch);
        voice.Play(clip, false);
        AudioDevice::StartWaitingSounds();
        earlier.Stop();
        // Until the sound has ended and some silence followed.
        const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        const auto audible = [](std::span<const Sint16> samples) {
            return std::ranges::any_of(samples, [](Sint16 sample) { return std::abs(sample) > 64; });
        };
        // Polls until the sound is over or ten seconds have passed, so a sound that never comes
        // fails the checks below instead of hanging. The lock is taken after the sleep and let go
        // each round, which leaves the audio thread room to add samples.
        for (bool over = false; !over && std::chrono::steady_clock::now() < due;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const std::scoped_lock lock(heard.lock);
            const std::size_t tail = static_cast<std::size_t>(0.1 * Waveform::kRate) * 2;
            // The size check comes first because last(tail) needs that many samples. Something
            // audible has to have been heard at all, or the silence before the start would pass
            // for the end.
            over =
                heard.samples.size() > tail && audible(heard.samples) && !audible(std::span(heard.samples).last(tail));
        }
        const std::scoped_lock lock(heard.lock);
        // Starting values for a sound that never gets audible: last minus first then wraps around
        // to a huge length, or is zero if nothing was mixed, and either way the length check
        // fails.
        std::size_t first = heard.samples.size();
        std::size_t last = 0;
        Sint16 loudestLeft = 0;
        Sint16 loudestRight = 0;
        for (std::size_t i = 0; i + 1 < heard.samples.size(); i += 2) {
            const Sint16 left = heard.samples[i];
            const Sint16 right = heard.samples[i + 1];
            if (std::abs(left) > 64) {
                first = std::min(first, i / 2);
                last = i / 2;
            }
            loudestLeft = std::max<Sint16>(loudestLeft, std::abs(left));
            loudestRight = std::max<Sint16>(loudestRight, std::abs(right));
            if (bothSides)
                EXPECT_EQ(left, right) << pitch;
        }
        const double seconds = static_cast<double>(last - first) / Waveform::kRate;
        EXPECT_NEAR(seconds, kSeconds / pitch, 0.02) << pitch << bothSides;
        EXPECT_GT(loudestLeft, 4000) << pitch << bothSides;
        if (!bothSides)
            EXPECT_LT(loudestRight, loudestLeft / 20) << pitch;
    }
}

TEST(Sound, ADecodedSoundIsKeptWhilePlayedNowAndThenAndDecodedAgainAfterAWhile)
{
    const auto clip = MakeAsset<AudioClip>(SoundRenderer{}.EncodeOgg(Render(R"({"it": [{"synth": "0.3 sine 440"}]})")));
    Restorer restore;
    restore.SetEnvironment("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(AudioDevice::Open());
    restore.Then(AudioDevice::Close);
    const std::ptrdiff_t files = MemoryLedger::Held(MemoryLedger::Owner::Sounds);
    const auto decoded = [&] {
        const auto due = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (MemoryLedger::Held(MemoryLedger::Owner::Sounds) == files && std::chrono::steady_clock::now() < due)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return MemoryLedger::Held(MemoryLedger::Owner::Sounds) > files;
    };
    const auto runSeconds = [](int seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame)
            FrameLoop::Step(1.0f / 60);
    };

    // Made ready before it is first played, it starts at once, on its copy for both speakers.
    AudioDevice::Prepare(*clip);
    EXPECT_TRUE(decoded());
    // The decoding thread hands its sound over just after it is counted.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Voice voice;
    for (int turn = 0; turn < 3; ++turn) {
        const std::ptrdiff_t before = MemoryLedger::Held(MemoryLedger::Owner::Sounds);
        voice.Play(clip);
        // No StartWaitingSounds comes between, so the rise shows that Play itself started the
        // sound.
        EXPECT_GT(MemoryLedger::Held(MemoryLedger::Owner::Sounds), before) << turn;
        runSeconds(8);
        EXPECT_GT(MemoryLedger::Held(MemoryLedger::Owner::Sounds), files) << turn;
        // Sooner, the same sound would not start again.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // By the frames' clock it ended long ago, though the device, far behind that clock here, might still mix it.
    runSeconds(3);
    // The last Play lies 8 + 3 = 11 seconds back, so the limit falls between 8, where the sound
    // was still held, and 11.
    EXPECT_EQ(MemoryLedger::Held(MemoryLedger::Owner::Sounds), files);
    voice.Play(clip);
    AudioDevice::StartWaitingSounds();
    EXPECT_TRUE(decoded());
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
    // Rendering sits inside a lambda because the matcher has to make the call itself to catch what
    // it throws.
    for (const auto& [sounds, complaint] : kCases)
        EXPECT_THAT([&] { Render(sounds); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)));
}

} // namespace
} // namespace lorimel::pack
