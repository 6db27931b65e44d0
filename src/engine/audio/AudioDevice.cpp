#include "engine/audio/AudioDevice.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/MemoryLedger.h"
#include "engine/object/Scene.h"
#include "engine/time/Time.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <future>
#include <limits>
#include <optional>

namespace lorimel {

/// A clip as it was decoded: a sample for each speaker in turn, or one for both when they would be the same.
struct DecodedAudio {
    std::vector<Sint16> samples;
    int speakers = 2;
    /// Set only in the device's format.
    Mix_Chunk chunk{};
    /// A clip in another format: its copy in the device's, while some channel still plays that.
    std::weak_ptr<DecodedAudio> forDevice;
    std::optional<Uint64> lastStartedMillis;
    /// Why there are no samples, when the clip could not be decoded.
    std::string fault;
    MemoryLedger::Share held{MemoryLedger::Owner::Sounds};
};

/// A clip's decoding, finished or not, while the device keeps it for the clip's next playing.
struct DecodedSound {
    std::shared_future<std::shared_ptr<DecodedAudio>> audio;
    /// In the frames' unscaled time: when it was last asked to play, or to be ready to.
    double lastWanted = 0;
    float seconds = 0;
};

namespace {

constexpr int kRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
/// After the mixer's channels comes one that decodes as it plays. Decoding a whole piece of music would stall a frame.
constexpr int kStream = kChannels;
constexpr float kShortestStreamedSeconds = 12;

/// Leaves room for many sounds at once.
constexpr float kMasterVolume = 0.8f;
/// A row of pieces that burst together would add up to one clipped blare.
constexpr Uint64 kShortestRepeatMillis = 35;
constexpr float kLowestPitch = 0.1f;
/// A decoded sound that nothing has asked for this long after it ended is let go of, and decoded again when it is
/// next played: the clips stay loaded for the whole run, and only a few of them sound at any time.
constexpr double kKeptIdleSeconds = 10;
/// A sound that ended this long ago by the frames' clock is over, and is halted where the device still mixes it: the
/// device plays a buffer behind that clock, and far behind one that runs faster than it does, as the driver's.
constexpr double kLongestLagSeconds = 0.25;
constexpr double kNever = std::numeric_limits<double>::infinity();

struct Channel {
    std::uint64_t ticket = 0;
    std::shared_ptr<DecodedAudio> audio;
    int priority = 0;
    bool paused = false;
    /// In the frames' unscaled time: when the sound ends, and since when it has been held by a pause.
    double endsAt = kNever;
    std::optional<double> heldSince;
};

/// A sound asked for while its clip is being decoded.
struct WaitingSound {
    std::uint64_t ticket = 0;
    std::shared_future<std::shared_ptr<DecodedAudio>> audio;
    /// Only to tell which clip it is.
    const AudioClip* clip = nullptr;
    std::string name;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    int priority = 0;
    bool paused = false;
    /// Stopped before it started: it is dropped once its decoding is over, which the device must not leave running.
    bool stopped = false;
};

struct Mixer {
    std::array<Channel, kChannels + 1> channels;
    std::vector<WaitingSound> waiting;
    /// Each clip's that was played or made ready lately. A channel or a waiting sound holds its own share.
    std::vector<std::shared_ptr<DecodedSound>> decoded;
    /// What the stream plays, and the file that it reads from: the clip's own bytes, which it keeps while it plays.
    Mix_Music* music = nullptr;
    std::shared_ptr<const std::string> musicBytes;
    std::uint64_t lastTicket = 0;
    bool open = false;
    bool suspended = false;
    bool startsWaitingSounds = false;
    Signal<const AudioClip&> started;
};

Mixer& TheMixer()
{
    return Immortal<Mixer>();
}

std::shared_ptr<DecodedAudio> Wrap(std::vector<Sint16> samples)
{
    auto audio = std::make_shared<DecodedAudio>(std::move(samples));
    audio->chunk.abuf = reinterpret_cast<Uint8*>(audio->samples.data());
    audio->chunk.alen = static_cast<Uint32>(audio->samples.size() * sizeof(Sint16));
    audio->chunk.volume = MIX_MAX_VOLUME;
    audio->held.Set(audio->samples.capacity() * sizeof(Sint16));
    return audio;
}

/// On any thread: it touches nothing but its own bytes and the device's format.
std::shared_ptr<DecodedAudio> Decode(const std::string& ogg)
{
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{
        Mix_LoadWAV_RW(SDL_RWFromConstMem(ogg.data(), static_cast<int>(ogg.size())), SDL_TRUE), Mix_FreeChunk};
    if (!chunk) {
        auto nothing = Wrap({});
        nothing->fault = Mix_GetError();
        return nothing;
    }
    const std::span samples{reinterpret_cast<const Sint16*>(chunk->abuf), chunk->alen / sizeof(Sint16)};
    // Most sounds are made in mono, and half their memory would only repeat the other half.
    bool same = true;
    for (std::size_t i = 0; same && i + 1 < samples.size(); i += kSpeakers)
        same = samples[i] == samples[i + 1];
    if (!same)
        return Wrap({samples.begin(), samples.end()});
    auto mono = std::make_shared<DecodedAudio>();
    mono->speakers = 1;
    mono->samples.reserve(samples.size() / kSpeakers);
    for (std::size_t i = 0; i < samples.size(); i += kSpeakers)
        mono->samples.push_back(samples[i]);
    mono->held.Set(mono->samples.capacity() * sizeof(Sint16));
    return mono;
}

/// A whole clip takes milliseconds to decode, too long for the frame that first plays it.
std::shared_future<std::shared_ptr<DecodedAudio>> DecodeElsewhere(const AudioClip& clip)
{
    return std::async(std::launch::async, [ogg = clip.SharedBytes()] { return Decode(*ogg); }).share();
}

bool IsReady(const std::shared_future<std::shared_ptr<DecodedAudio>>& audio)
{
    return audio.wait_for(std::chrono::seconds{0}) == std::future_status::ready;
}

/// The clip's decoding, which `kept` points to, begun now where the device kept none, and marked as wanted.
DecodedSound& Wanted(const AudioClip& clip, std::weak_ptr<DecodedSound>& kept)
{
    std::shared_ptr<DecodedSound> sound = kept.lock();
    if (!sound) {
        sound = std::make_shared<DecodedSound>(DecodedSound{DecodeElsewhere(clip), 0, clip.Length()});
        kept = sound;
        TheMixer().decoded.push_back(sound);
    }
    sound->lastWanted = Time::UnscaledNow();
    return *sound;
}

/// Lets go of the decoded sounds that have not been wanted for a while, or all of them, once they are decoded: the
/// thread that decodes one must not be waited for.
void ForgetDecoded(bool all)
{
    const double now = Time::UnscaledNow();
    std::erase_if(TheMixer().decoded, [&](const std::shared_ptr<DecodedSound>& sound) {
        return (all || now - sound->lastWanted > sound->seconds + kKeptIdleSeconds) && IsReady(sound->audio);
    });
}

/// The clip in the device's format, at another pitch if need be. Each sound at another pitch gets such a copy of its
/// own; those at the clip's own pitch share one while any of them plays.
std::shared_ptr<DecodedAudio> ForDevice(DecodedAudio& audio, double pitch)
{
    const auto speakers = static_cast<std::size_t>(audio.speakers);
    const std::size_t frames = audio.samples.size() / speakers;
    std::vector<Sint16> samples;
    if (pitch == 1) {
        if (auto shared = audio.forDevice.lock())
            return shared;
        samples.resize(frames * kSpeakers);
        for (std::size_t frame = 0; frame < frames; ++frame)
            std::fill_n(samples.begin() + static_cast<std::ptrdiff_t>(frame * kSpeakers), kSpeakers,
                        audio.samples[frame * speakers]);
        auto copy = Wrap(std::move(samples));
        audio.forDevice = copy;
        return copy;
    }
    samples.reserve(static_cast<std::size_t>(static_cast<double>(frames) / pitch + 1) * kSpeakers);
    for (double position = 0; position + 1 < static_cast<double>(frames); position += pitch) {
        const auto frame = static_cast<std::size_t>(position);
        const double share = position - static_cast<double>(frame);
        for (std::size_t speaker = 0; speaker < kSpeakers; ++speaker) {
            const std::size_t i = frame * speakers + std::min(speaker, speakers - 1);
            samples.push_back(static_cast<Sint16>(std::lerp(audio.samples[i], audio.samples[i + speakers], share)));
        }
    }
    return Wrap(std::move(samples));
}

/// The copies made for sounds that have ended are not needed any more.
void ReleaseEnded()
{
    for (int i = 0; i < kChannels; ++i) {
        Channel& channel = TheMixer().channels[i];
        if (channel.audio && !Mix_Playing(i))
            channel.audio.reset();
    }
}

/// Halts the sounds that ended by the frames' clock a while ago, and lets go of their copies. Only those are asked
/// about, for each question waits for the device's thread to finish mixing.
void HaltOverdue()
{
    const double now = Time::UnscaledNow();
    for (int i = 0; i < kChannels; ++i) {
        Channel& channel = TheMixer().channels[i];
        if (channel.audio && !channel.heldSince && now > channel.endsAt + kLongestLagSeconds) {
            Mix_HaltChannel(i);
            channel.audio.reset();
        }
    }
}

/// A free channel, or else the oldest of those that matter least; -1 when all matter more.
int ChooseChannel(int priority)
{
    const auto& channels = TheMixer().channels;
    int weakest = 0;
    for (int i = 0; i < kChannels; ++i) {
        if (!Mix_Playing(i))
            return i;
        const Channel& best = channels[weakest];
        if (channels[i].priority != best.priority ? channels[i].priority > best.priority
                                                  : channels[i].ticket < best.ticket)
            weakest = i;
    }
    return channels[weakest].priority >= priority ? weakest : -1;
}

template <class Action>
void WithChannel(std::uint64_t ticket, Action action)
{
    for (int i = 0; ticket != 0 && i <= kStream; ++i) {
        if (TheMixer().channels[i].ticket == ticket)
            action(i, TheMixer().channels[i]);
    }
}

WaitingSound* FindWaiting(std::uint64_t ticket)
{
    for (WaitingSound& sound : TheMixer().waiting) {
        if (ticket != 0 && sound.ticket == ticket)
            return &sound;
    }
    return nullptr;
}

void ApplyPause(int index)
{
    Channel& channel = TheMixer().channels[index];
    const bool held = TheMixer().suspended || channel.paused;
    // A sound that was held ends that much later.
    if (held && !channel.heldSince)
        channel.heldSince = Time::UnscaledNow();
    else if (!held && channel.heldSince)
        channel.endsAt += Time::UnscaledNow() - *std::exchange(channel.heldSince, std::nullopt);
    if (index == kStream)
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    else
        held ? Mix_Pause(index) : Mix_Resume(index);
}

void ApplyVolume(int index, float volume)
{
    const int level = RoundToInt(Clamp01(volume) * kMasterVolume * MIX_MAX_VOLUME);
    index == kStream ? Mix_VolumeMusic(level) : Mix_Volume(index, level);
}

void StopStream()
{
    if (Mix_Music* music = std::exchange(TheMixer().music, nullptr)) {
        Mix_HaltMusic();
        Mix_FreeMusic(music);
    }
    TheMixer().musicBytes = nullptr;
}

/// Plays it in a loop. There is one stream, so this ends whatever it was playing.
std::uint64_t PlayStream(const AudioClip& clip, float volume)
{
    Mixer& mixer = TheMixer();
    StopStream();
    mixer.musicBytes = clip.SharedBytes();
    const auto size = static_cast<int>(mixer.musicBytes->size());
    mixer.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(mixer.musicBytes->data(), size), SDL_TRUE);
    mixer.channels[kStream] = {++mixer.lastTicket};
    ApplyVolume(kStream, volume);
    if (!mixer.music || Mix_PlayMusic(mixer.music, -1) != 0)
        Log::Warning("cannot play the music {}: {}", clip.Name(), Mix_GetError());
    ApplyPause(kStream);
    return mixer.lastTicket;
}

/// 0 when a sound of the same clip has only just started, or when every channel plays something that matters more.
std::uint64_t StartOnChannel(const std::shared_ptr<DecodedAudio>& decoded, std::uint64_t ticket,
                             const WaitingSound& how)
{
    ReleaseEnded();
    const Uint64 now = SDL_GetTicks64();
    auto& lastStarted = decoded->lastStartedMillis;
    const int index = ChooseChannel(how.priority);
    if (index < 0 || (!how.loop && how.pitch == 1 && lastStarted && now - *lastStarted < kShortestRepeatMillis))
        return 0;
    lastStarted = now;

    // Halted first: the mixer's thread must be done with the samples that the channel is about to let go of.
    Mix_HaltChannel(index);
    Channel& channel = TheMixer().channels[index];
    const bool asDecoded = how.pitch == 1 && decoded->speakers == kSpeakers;
    const auto audio = asDecoded ? decoded : ForDevice(*decoded, std::max(how.pitch, kLowestPitch));
    const double seconds = static_cast<double>(audio->samples.size()) / kSpeakers / kRate;
    channel = {ticket, audio, how.priority, how.paused, how.loop ? kNever : Time::UnscaledNow() + seconds};
    ApplyVolume(index, how.volume);
    Mix_PlayChannel(index, &audio->chunk, how.loop ? -1 : 0);
    ApplyPause(index);
    return ticket;
}

/// Starts the waiting sounds whose clips are decoded, or all of them once they are.
void StartWaiting(bool wait)
{
    auto& waiting = TheMixer().waiting;
    std::vector<WaitingSound> ready;
    std::erase_if(waiting, [&](WaitingSound& sound) {
        if (!wait && !IsReady(sound.audio))
            return false;
        ready.push_back(std::move(sound));
        return true;
    });
    for (const WaitingSound& sound : ready) {
        const std::shared_ptr<DecodedAudio>& decoded = sound.audio.get();
        if (!decoded->fault.empty())
            Log::Warning("cannot decode the sound {}: {}", sound.name, decoded->fault);
        else if (!sound.stopped && TheMixer().open)
            StartOnChannel(decoded, sound.ticket, sound);
    }
}

} // namespace

bool AudioDevice::Open()
{
    Mixer& mixer = TheMixer();
    if (mixer.open)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        mixer.open = Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0;
        if (!mixer.open)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (mixer.open) {
        Mix_AllocateChannels(kChannels);
        if (!std::exchange(mixer.startsWaitingSounds, true)) {
            FrameLoop::On(FramePhase::Finished, [] {
                StartWaiting(false);
                HaltOverdue();
                ForgetDecoded(false);
            });
            // The scene that is left takes its sounds with it; the few that the next one shares are soon decoded.
            Scene::Loaded().Add([](const std::string&) { ForgetDecoded(true); });
        }
    } else
        Log::Warning("no sound device, so the game is silent: {}", SDL_GetError());
    return mixer.open;
}

void AudioDevice::Close()
{
    if (!TheMixer().open)
        return;
    // Decoding reads the device's format.
    for (WaitingSound& sound : TheMixer().waiting)
        sound.stopped = true;
    StartWaiting(true);
    for (const std::shared_ptr<DecodedSound>& sound : TheMixer().decoded)
        sound->audio.wait();
    TheMixer().decoded.clear();
    TheMixer().open = false;
    StopStream();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    TheMixer().channels = {};
}

bool AudioDevice::IsOpen()
{
    return TheMixer().open;
}

void AudioDevice::SetSuspended(bool suspended)
{
    TheMixer().suspended = suspended;
    for (int i = 0; IsOpen() && i <= kStream; ++i)
        ApplyPause(i);
}

Signal<const AudioClip&>& AudioDevice::Started()
{
    return TheMixer().started;
}

AudioDevice::Ticket AudioDevice::Play(AudioClip& clip, float volume, float pitch, bool loop, int priority)
{
    Started().Raise(clip);
    if (!IsOpen() || clip.Bytes().empty())
        return 0;
    // Music that is only paused keeps the stream, to go on from where it was.
    if (loop && pitch == 1 && clip.Length() >= kShortestStreamedSeconds && !TheMixer().channels[kStream].paused)
        return PlayStream(clip, volume);
    const DecodedSound& sound = Wanted(clip, clip.decoded_);

    WaitingSound how{.volume = volume, .pitch = pitch, .loop = loop, .priority = priority};
    if (IsReady(sound.audio)) {
        const std::shared_ptr<DecodedAudio>& decoded = sound.audio.get();
        if (!decoded->fault.empty())
            return 0;
        return StartOnChannel(decoded, TheMixer().lastTicket + 1, how) != 0 ? ++TheMixer().lastTicket : 0;
    }
    // The same sound asked for again while it waits would start within the shortest repeat anyway.
    auto& waiting = TheMixer().waiting;
    const bool repeat = std::ranges::any_of(waiting, [&](const WaitingSound& sound) {
        return sound.clip == &clip && !sound.stopped && !loop && pitch == 1 && !sound.loop && sound.pitch == 1;
    });
    if (repeat)
        return 0;
    how.ticket = ++TheMixer().lastTicket;
    how.audio = sound.audio;
    how.clip = &clip;
    how.name = clip.Name();
    waiting.push_back(std::move(how));
    return waiting.back().ticket;
}

void AudioDevice::Prepare(AudioClip& clip)
{
    if (IsOpen() && !clip.Bytes().empty())
        Wanted(clip, clip.decoded_);
}

void AudioDevice::StartWaitingSounds()
{
    StartWaiting(true);
}

void AudioDevice::SetVolume(Ticket ticket, float volume)
{
    if (WaitingSound* sound = FindWaiting(ticket))
        sound->volume = volume;
    WithChannel(ticket, [&](int index, Channel&) { ApplyVolume(index, volume); });
}

void AudioDevice::SetPriority(Ticket ticket, int priority)
{
    if (WaitingSound* sound = FindWaiting(ticket))
        sound->priority = priority;
    WithChannel(ticket, [&](int, Channel& channel) { channel.priority = priority; });
}

void AudioDevice::SetPaused(Ticket ticket, bool paused)
{
    if (WaitingSound* sound = FindWaiting(ticket))
        sound->paused = paused;
    WithChannel(ticket, [&](int index, Channel& channel) {
        channel.paused = paused;
        ApplyPause(index);
    });
}

void AudioDevice::Stop(Ticket ticket)
{
    if (WaitingSound* sound = FindWaiting(ticket))
        sound->stopped = true;
    WithChannel(ticket, [](int index, Channel& channel) {
        if (index == kStream)
            StopStream();
        else
            Mix_HaltChannel(index);
        channel = {};
    });
}

} // namespace lorimel
