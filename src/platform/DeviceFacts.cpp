#include "platform/DeviceFacts.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/UsableFile.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"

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

/// What this game writes, and what an earlier version may have: letters, digits and dashes.
bool IsId(std::string_view id)
{
    constexpr std::size_t kLongestId = 128;
    return !id.empty() && id.size() <= kLongestId && std::ranges::all_of(id, [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '-';
    });
}

std::string ReadOrDrawId(const std::filesystem::path& file)
{
    // Another file is kept, for the guest account that it named may be worth finding again.
    const std::optional<std::string> text = ReadUsableFile(file, DataFolderEntries::Named("device-id").largest,
                                                           [](std::string_view bytes, std::string& why) {
                                                               why = "no id";
                                                               return IsId(Trim(bytes));
                                                           });
    if (text)
        return std::string{Trim(*text)};

    // Not the game's generator: two devices started with one seed must still differ.
    std::random_device chance;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", chance(), chance(), chance(), chance());
    if (!WriteFile(file, id))
        Log::Error("Cannot write {}: this guest account will be lost with the run", file.string());
    std::error_code reportedAbove;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 reportedAbove);
    return id;
}

} // namespace

std::string UniqueId()
{
    static std::map<std::filesystem::path, std::string> idsByFolder;
    std::string& id = idsByFolder[Application::DataFolder()];
    if (id.empty())
        id = ReadOrDrawId(DataFolderEntries::PathOf("device-id"));
    return id;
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
