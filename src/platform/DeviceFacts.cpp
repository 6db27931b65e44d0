#include "platform/DeviceFacts.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"

#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <random>

namespace lorimel::DeviceFacts {

namespace {

utsname System()
{
    utsname system{};
    uname(&system);
    return system;
}

/// The value of the first line of the form "name : value".
std::string ProcessorFact(std::string_view name)
{
    std::ifstream facts{"/proc/cpuinfo"};
    for (std::string line; std::getline(facts, line);) {
        if (line.starts_with(name))
            return std::string{Trim(std::string_view{line}.substr(line.find(':') + 1))};
    }
    return {};
}

/// What stands at a path, to tell whether it changed since it was read.
struct Stamp {
    ino_t inode = 0;
    std::int64_t changed = 0;
    bool operator==(const Stamp&) const = default;

    static Stamp Of(const std::filesystem::path& path)
    {
        struct stat status{};
        if (::lstat(path.c_str(), &status) != 0)
            return {};
        return {status.st_ino, status.st_mtim.tv_sec * 1'000'000'000 + status.st_mtim.tv_nsec};
    }
};

struct KnownId {
    std::string id;
    /// This run drew it, for lack of a usable file: nobody else can have known it.
    bool drawn = false;
    Stamp stamp;
};

KnownId& KnownIn(const std::filesystem::path& folder)
{
    static std::map<std::filesystem::path, KnownId> idsByFolder;
    return idsByFolder[folder];
}

/// Kept, for the guest account that it named may be worth finding again.
void SetAsideId(const std::filesystem::path& file)
{
    if (std::error_code none; !std::filesystem::exists(std::filesystem::symlink_status(file, none)))
        return;
    try {
        SetAside(file);
    } catch (const std::filesystem::filesystem_error& error) {
        Log::Error("{} is no id of this device's, and cannot be set aside: {}", file.string(), error.code().message());
    }
}

void WriteId(const std::filesystem::path& file, const std::string& id)
{
    if (!WriteFile(file, id))
        Log::Error("Cannot write {}: this guest account will be lost with the run", file.string());
    std::error_code reportedAbove;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 reportedAbove);
}

KnownId ReadOrDrawId(const std::filesystem::path& file)
{
    const Stamp stamp = Stamp::Of(file);
    // Another file is set aside, not deleted: the guest account that it named may be worth finding again.
    const std::optional<std::string> text = ReadUsableFile(file, DataFolderEntries::Named("device-id").largest,
                                                           [](std::string_view bytes, std::string& why) {
                                                               why = "no id";
                                                               return IsId(Trim(bytes));
                                                           });
    if (text)
        return {std::string{Trim(*text)}, false, stamp};
    std::string id;

    // Not the game's generator: two devices started with one seed must still differ.
    std::random_device chance;
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    WriteId(file, id);
    return {id, true, Stamp::Of(file)};
}

} // namespace

bool IsId(std::string_view id)
{
    constexpr std::size_t kLongestId = 128;
    return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-';
    });
}

std::string UniqueId()
{
    KnownId& known = KnownIn(Application::DataFolder());
    // Read again when the file is not the one that was read: somebody changed it, or the folder is another start's.
    const std::filesystem::path file = DataFolderEntries::PathOf("device-id");
    if (known.id.empty() || Stamp::Of(file) != known.stamp)
        known = ReadOrDrawId(file);
    return known.id;
}

bool KeepId(const std::string& id, bool overAValidFile)
{
    if (!IsId(id))
        return false;
    KnownId& known = KnownIn(Application::DataFolder());
    if (UniqueId() == id) {
        // The save holds it now, and the next login proves it: it is no longer this run's alone.
        known.drawn = false;
        return true;
    }
    const std::filesystem::path file = DataFolderEntries::PathOf("device-id");
    // A valid file is the device's identity, and a save may come from another device: only an id that this run had
    // to draw, for want of a usable file, gives way to the save's, unless the caller knows the save's to be this
    // device's own.
    if (!known.drawn && !overAValidFile)
        return false;
    if (!known.drawn)
        SetAsideId(file);
    Log::Info("{} holds this device's id again, as the save knows it", file.string());
    WriteId(file, id);
    known = {id, false, Stamp::Of(file)};
    return true;
}

Advertising AdvertisingId()
{
    return {.id = "00000000-0000-0000-0000-000000000000"};
}

std::string Imei()
{
    return {};
}

std::string MacAddress()
{
    return "02:00:00:00:00:00";
}

std::string Type()
{
    return "Desktop";
}

std::string Model()
{
    return fmt::format("PC ({})", System().machine);
}

std::string OperatingSystem()
{
    const utsname system = System();
    return fmt::format("{} {}", system.sysname, system.release);
}

std::string Processor()
{
    return ProcessorFact("model name");
}

int ProcessorMegahertz()
{
    return static_cast<int>(ParseNumber<double>(ProcessorFact("cpu MHz")).value_or(0));
}

std::int64_t MemoryMegabytes()
{
    constexpr std::int64_t kMegabyte = 1024 * 1024;
    return std::max<std::int64_t>(sysconf(_SC_PHYS_PAGES), 0) * sysconf(_SC_PAGE_SIZE) / kMegabyte;
}

bool UsesCarrierNetwork()
{
    return false;
}

std::string Language()
{
    constexpr std::pair<std::string_view, const char*> kNames[] = {
        {"de", "German"}, {"es", "Spanish"}, {"fr", "French"},     {"it", "Italian"}, {"ja", "Japanese"},
        {"ko", "Korean"}, {"nl", "Dutch"},   {"pt", "Portuguese"}, {"ru", "Russian"}, {"zh", "Chinese"},
    };

    std::string_view locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && locale.empty())
            locale = value;
    }
    for (const auto& [code, name] : kNames) {
        if (locale.substr(0, locale.find_first_of("_.")) == code)
            return name;
    }
    return "English";
}

std::optional<std::string> TimeZoneName()
{
    tzset();
    if (!tzname[0] || !*tzname[0])
        return std::nullopt;
    return tzname[0];
}

} // namespace lorimel::DeviceFacts
