#include "engine/host/Application.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Immortal.h"
#include "engine/preferences/Preferences.h"

#include <cstdlib>
#include <optional>
#include <utility>

namespace lorimel {
namespace {

namespace fs = std::filesystem;

fs::path DefaultDataFolder()
{
    // The XDG rules say to ignore a relative path.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute())
        return fs::path(data) / "lorimel";
    const char* home = std::getenv("HOME");
    return fs::absolute(home && *home ? home : ".") / ".local/share/lorimel";
}

fs::path DefaultPackagedFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "content";
}

struct Facts {
    bool development = false;
    fs::path dataFolder = DefaultDataFolder();
    fs::path packagedFolder = DefaultPackagedFolder();
    std::string launchLink;
    int targetFrameRate = 0;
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
    if (std::exchange(State().focused, focused) != focused)
        FrameLoop::NotifyFocus(focused);
}

Signal<>& Application::Quitting()
{
    return State().quitting;
}

} // namespace lorimel
