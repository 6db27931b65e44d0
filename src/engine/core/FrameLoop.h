#pragma once

#include <functional>

namespace lorimel {

/// The points of a frame at which the engine's systems run, in order. Between them the frame does the rest:
///
///     scene load, [Input], start hooks, fixed steps, updates, routines, [Animation], late updates, [Layout],
///     end-of-frame routines, destruction, [Finished]
enum class FramePhase { Input, Animation, Layout, Finished };

/// Advances the world by one frame. It knows nothing of windows or drawing: the host draws after each step.
class FrameLoop {
public:
    static constexpr float kFixedStepSeconds = 0.02f;

    static void Step(float unscaledDelta);

    /// Begins game and unscaled time again from start-up, at scale 1 and with no fixed step owed, for a process that
    /// starts the game over, as the tests, the solver and the benchmark do. The systems stay.
    static void Restart();

    /// Adds a system for the rest of the run. Those of one phase run in the order added; exceptions are reported.
    static void On(FramePhase phase, std::function<void()> system);

    /// Tell every running component that the application was paused or resumed, or gained or lost the focus.
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
};

} // namespace lorimel
