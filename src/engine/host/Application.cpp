/*
 * Holds the facts of the running program in one object that the static methods reach through
 * State(). Front ends replace the defaults through the setters, and a quit is only noted here for
 * the host to ask about. Changes of pause and focus are passed on to the frame loop, but only when
 * the value really differs.
 */
#include "engine/host/Application.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/preferences/Preferences.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder()
{
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "lorimel";
    return Application::HomeFolder() / ".local/share/lorimel";
}

// Drops the executable's name and then its folder: /opt/game/bin/run gives /opt/game/content.
fs::path DefaultPackagedFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

// The default folders are worked out as this object is made, so a later change of the environment
// does not move them.
struct Facts {
    bool development = false;
    fs::path dataFolder = DefaultDataFolder();
    fs::path packagedFolder = DefaultPackagedFolder();
    std::string launchLink;
    int targetFrameRate = 0;
    // Empty until a quit is asked for, so that a quit with code 0 still counts as one.
    std::optional<int> exitCode;
    bool paused = false;
    bool focused = true;
    Signal<> quitting;
};

Facts& State()
{
    return Immortal<Facts>();
}

} // namespace

fs::path Application::HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute())
        return home;
    // As the desktop's libraries do: without HOME, the user's entry in the passwd database names it.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 where the system names no size, and 16384 bytes are then the first try.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means that the entry did not fit, so the buffer doubles, from 16384 to 32768 and on.
    // A user without an entry ends the loop with `found` null.
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    // pw_dir points into the buffer; the returned path copies it before the buffer goes.
    if (found && found->pw_dir && fs::path(found->pw_dir).is_absolute())
        return found->pw_dir;
    // Never the current folder, where a new data folder would hide the player's own.
    return "/nonexistent";
}

bool Application::IsDevelopment()
{
    return State().development;
}
void Application::SetDevelopment(bool development)
{
    State().development = development;
}
const fs::path& Application::DataFolder()
{
    return State().dataFolder;
}
void Application::SetDataFolder(const fs::path& folder)
{
    // Made absolute at once, so that a later change of the current folder cannot move the data.
    State().dataFolder = fs::absolute(folder);
}
const fs::path& Application::PackagedFolder()
{
    return State().packagedFolder;
}
void Application::SetPackagedFolder(const fs::path& folder)
{
    State().packagedFolder = fs::absolute(folder);
}
const std::string& Application::LaunchLink()
{
    return State().launchLink;
}
void Application::SetLaunchLink(std::string link)
{
    State().launchLink = std::move(link);
}
int Application::TargetFrameRate()
{
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond)
{
    State().targetFrameRate = framesPerSecond;
}
void Application::Quit(int exitCode)
{
    State().exitCode = exitCode;
}
bool Application::IsQuitRequested()
{
    return State().exitCode.has_value();
}
int Application::ExitCode()
{
    return State().exitCode.value_or(0);
}
bool Application::IsPaused()
{
    return State().paused;
}

void Application::SetPaused(bool paused)
{
    // The new value is stored before anyone is told, so a hook that asks IsPaused sees it. Setting
    // the same value again does nothing, neither a second notice nor a second save.
    if (std::exchange(State().paused, paused) == paused)
        return;
    AudioDevice::SetSuspended(paused);
    FrameLoop::NotifyPause(paused);
    // No frame follows to write what the hooks stored, and a paused game may never be resumed.
    if (paused)
        Preferences::Save();
}

bool Application::IsFocused()
{
    return State().focused;
}

void Application::SetFocused(bool focused)
{
    // Focus starts as true, so a first SetFocused(true) tells nobody.
    if (std::exchange(State().focused, focused) != focused)
        FrameLoop::NotifyFocus(focused);
}

Signal<>& Application::Quitting()
{
    return State().quitting;
}

} // namespace lorimel
