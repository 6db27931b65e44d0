#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Signal.h"

#include <cstdint>

namespace lorimel {

/// The loudspeaker. Until it is opened, and where there is none, the game is silent and otherwise the same.
/// Game code plays through an AudioSource or a Voice.
class AudioDevice {
public:
    /// False, with a warning, when there is no sound device.
    static bool Open();
    static void Close();
    static bool IsOpen();

    /// Holds everything while the game is minimised.
    static void SetSuspended(bool suspended);

    /// Raised for every clip that starts, heard or not.
    static Signal<const AudioClip&>& Started();

    /// Decodes a sound that the game is about to play, so that its first playing starts in the frame that asks for it.
    /// It is let go of, as a played one is, when nothing asks for it for a while or another scene is loaded.
    static void Prepare(AudioClip& clip);

    /// A sound played while it is not decoded starts once it is, at the end of a frame. This waits for every sound
    /// still being decoded and starts it now.
    static void StartWaitingSounds();

private:
    friend class Voice;

    /// Names one playing of a clip. 0 is none; one whose channel has been taken over is ignored.
    using Ticket = std::uint64_t;

    static Ticket Play(AudioClip& clip, float volume, float pitch, bool loop, int priority);
    static void SetVolume(Ticket ticket, float volume);
    static void SetPriority(Ticket ticket, int priority);
    static void SetPaused(Ticket ticket, bool paused);
    static void Stop(Ticket ticket);
};

} // namespace lorimel
