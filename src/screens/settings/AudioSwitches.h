#pragma once

namespace lorimel {

/// The music and sound switches of both settings windows. A change is heard at once and kept for the next start.
class AudioSwitches {
public:
    static bool IsMusicOn();
    static bool IsSoundOn();
    static void ToggleMusic();
    static void ToggleSound();
};

} // namespace lorimel
