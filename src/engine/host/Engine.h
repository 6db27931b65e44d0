#pragma once

#include "engine/host/DataFolderLock.h"

#include <chrono>
#include <thread>

namespace lorimel {

/// One run of the engine on `Application::DataFolder`. By itself it is headless: whoever holds it advances the world
/// with `FrameLoop::Step`, nothing is drawn, and `Graphics::CaptureScreen` gives a picture on request. To play in
/// real time, open a `Window` and run a `MainLoop`.
class Engine {
public:
    /// Throws, in words meant for the player, when the data folder is in use or cannot be written.
    Engine();
    /// Raises `Application::Quitting` and destroys every object.
    ~Engine();

    /// How long the start took to lock the data folder and check its listed entries, in milliseconds.
    double CheckMillis() const { return checkMillis_; }

private:
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    DataFolderLock lock_;
    double checkMillis_ = 0;
    /// What lies beneath the listed entries grows with the player's logs, caches and downloads, and is used only
    /// where the game meets it, so the start does not wait for it.
    std::jthread beneath_;
};

} // namespace lorimel
