#pragma once

#include "engine/core/Signal.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace lorimel {

/// Facts about the running program, and its life as the operating system sees it. Front ends set the facts before
/// the first frame.
class Application {
public:
    static std::string_view ProductName() { return "Lorimel"; }
    static std::string_view Identifier() { return "games.lorimel.Lorimel"; }
    static std::string_view Version() { return "1.0.0"; }
    static std::string_view PlatformName() { return "Linux"; }
    static bool IsMobilePlatform() { return false; }

    static bool IsDevelopment();
    static void SetDevelopment(bool development);

    /// Where the player's data lies: $XDG_DATA_HOME/lorimel unless set.
    static const std::filesystem::path& DataFolder();
    /// The user's home: HOME where it is an absolute path, else the home of the user's passwd entry.
    static std::filesystem::path HomeFolder();
    static void SetDataFolder(const std::filesystem::path& folder);
    /// The read-only files that ship with the game: "content" beside the executable's folder unless set.
    static const std::filesystem::path& PackagedFolder();
    static void SetPackagedFolder(const std::filesystem::path& folder);

    /// The link that the game was opened with, or nothing.
    static const std::string& LaunchLink();
    static void SetLaunchLink(std::string link);

    /// Frames a second that the main loop aims for; zero or less follows the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// Asks the host to stop after this frame.
    static void Quit(int exitCode = 0);
    static bool IsQuitRequested();
    static int ExitCode();

    /// A change reaches the `OnPause` hook of every active component.
    static bool IsPaused();
    static void SetPaused(bool paused);
    /// A change reaches the `OnFocus` hook of every active component.
    static bool IsFocused();
    static void SetFocused(bool focused);

    /// Raised once as the engine shuts down, while every object is still alive: the last chance to save.
    static Signal<>& Quitting();
};

} // namespace lorimel
