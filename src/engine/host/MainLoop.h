#pragma once

#include <chrono>

namespace lorimel {

class Window;

/// Plays the world in a window, in real time. It sleeps between frames, and altogether while the game is paused.
class MainLoop {
public:
    explicit MainLoop(Window& window) : window_(window) {}

    /// Until `Application::Quit`; gives the exit code.
    int Run();

private:
    using Steady = std::chrono::steady_clock;

    void RunFrame();
    void WaitForNextFrame(bool presented);

    Window& window_;
    Steady::time_point lastStep_ = Steady::now();
    Steady::time_point due_ = lastStep_;
};

} // namespace lorimel
