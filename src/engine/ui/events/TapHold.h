#pragma once

namespace lorimel {

/// The one rule of every layer that takes taps, be it a window, a step of a guide or the story: the taps that send it
/// away, and those during its way out, were aimed at it, and reach nothing behind it. For as long as the rule says, no
/// press begins, on the UI or on the board, and one in progress ends without a click.
class TapHold {
public:
    /// What is known of a layer as it goes.
    struct Leaving {
        /// It was on the screen.
        bool shown = true;
        /// It stops the taps on it, rather than letting them through as a passing notice does.
        bool takesTaps = true;
        /// A press, a release or the back key of this very frame sent it away.
        bool byThePlayer = false;
        /// Seconds that it takes to go; 0 when it is gone at once.
        double wayOut = 0;
    };

    /// Seconds of unscaled time from now for which taps are held; 0 when the layer holds none.
    static double Seconds(const Leaving& layer);

    /// Holds taps for a layer that goes now, as the rule says. Whether the player sent it is read from this frame's
    /// input.
    static void Leave(bool shown, bool takesTaps, double wayOut = 0);

    /// Whether this frame's press, release or back key is what sends a layer away.
    static bool ByThePlayer();

    /// How long a screen takes to come back in once the layer in front of it has gone, and the next tap of a double
    /// or triple tap to follow.
    static constexpr double kComeBackSeconds = 0.35;
};

} // namespace lorimel
