#include "bench/MemoryParts.h"

#include "engine/core/MemoryLedger.h"

#include <fmt/format.h>

#include <malloc.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

namespace lorimel::bench {
namespace {

constexpr double kBytesEach = 1024.0 * 1024.0;
constexpr double kKilobytesEach = 1024;

/// Each arena but the first lies at the start of a reservation of this size, aligned to it, which it grows into.
constexpr std::uintptr_t kArenaReservation = std::uintptr_t{64} << 20;
/// Below each thread's stack, so that running past its end faults.
constexpr std::uintptr_t kLargestStackGuard = std::uintptr_t{64} << 10;

struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string permissions;
    std::string path;
    double residentKilobytes = 0;
};

std::vector<Mapping> ReadMappings()
{
    std::vector<Mapping> mappings;
    std::ifstream smaps{"/proc/self/smaps"};
    for (std::string line; std::getline(smaps, line);) {
        std::istringstream words{line};
        std::string first;
        words >> first;
        if (first == "Rss:") {
            if (!mappings.empty())
                words >> mappings.back().residentKilobytes;
            continue;
        }
        const std::size_t dash = first.find('-');
        if (first.ends_with(':') || dash == std::string::npos)
            continue;
        Mapping mapping;
        mapping.start = std::stoull(first.substr(0, dash), nullptr, 16);
        mapping.end = std::stoull(first.substr(dash + 1), nullptr, 16);
        std::string offset;
        std::string device;
        std::string inode;
        words >> mapping.permissions >> offset >> device >> inode;
        std::getline(words >> std::ws, mapping.path);
        mappings.push_back(std::move(mapping));
    }
    return mappings;
}

/// The software renderer and the libraries that only it needs.
bool IsRendererLibrary(const std::string& path)
{
    static const std::regex kRenderer{
        "gallium|LLVM|_dri|swrast|mesa|libGL|libEGL|libgbm|libdrm|libglapi|libz3|libxml2"};
    return std::regex_search(path, kRenderer);
}

bool IsFont(const std::string& path)
{
    return path.ends_with(".ttf") || path.ends_with(".otf") || path.ends_with(".ttc");
}

/// Resident megabytes by the kind of mapping.
std::map<std::string, double> ByMapping()
{
    const std::vector<Mapping> mappings = ReadMappings();
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::map<std::string, double> kilobytes;
    for (std::size_t i = 0; i < mappings.size(); ++i) {
        const Mapping& mapping = mappings[i];
        const bool anonymous = mapping.path.empty() || mapping.path.starts_with("[anon");
        const Mapping* before = i > 0 ? &mappings[i - 1] : nullptr;
        const Mapping* after = i + 1 < mappings.size() ? &mappings[i + 1] : nullptr;
        std::string kind;
        if (mapping.path == "[heap]") {
            kind = "first_arena";
        } else if (mapping.path == "[stack]") {
            kind = "thread_stacks";
        } else if (anonymous && mapping.start % kArenaReservation == 0 &&
                   (!after || after->start != mapping.end || after->permissions.starts_with("---"))) {
            kind = "other_arenas";
        } else if (anonymous && before && before->end == mapping.start && before->permissions.starts_with("---") &&
                   before->end - before->start <= kLargestStackGuard && mapping.permissions.starts_with("rw")) {
            kind = "thread_stacks";
        } else if (anonymous) {
            kind = "other_anonymous";
        } else if (mapping.path == program) {
            kind = "program";
        } else if (IsRendererLibrary(mapping.path)) {
            kind = "renderer_libraries";
        } else if (IsFont(mapping.path)) {
            kind = "fonts_mapped";
        } else if (mapping.path.starts_with("/")) {
            kind = mapping.path.find(".so") != std::string::npos ? "other_libraries" : "other_files";
        } else {
            kind = "other_anonymous";
        }
        kilobytes[kind] += mapping.residentKilobytes;
    }
    std::map<std::string, double> megabytes;
    for (const auto& [kind, size] : kilobytes)
        megabytes[kind] = size / kKilobytesEach;
    return megabytes;
}

/// From the allocator's own account: its arenas, the free room that they keep, and the blocks mapped apart.
struct AllocatorAccount {
    double arenas = 0;
    double keptFree = 0;
    double mappedApart = 0;
};

AllocatorAccount ReadAllocator()
{
    char* text = nullptr;
    std::size_t size = 0;
    FILE* stream = ::open_memstream(&text, &size);
    ::malloc_info(0, stream);
    ::fclose(stream);
    const std::string info{text, size};
    std::free(text);

    AllocatorAccount account;
    // Each arena's account ends at the first total that follows its free blocks: those kept in small bins, and the
    // rest with its top.
    static const std::regex kHeap{"<heap nr=\"\\d+\">"};
    static const std::regex kFree{"<total type=\"(fast|rest)\" count=\"\\d+\" size=\"(\\d+)\"/>"};
    static const std::regex kMapped{"<total type=\"mmap\" count=\"\\d+\" size=\"(\\d+)\"/>"};
    const std::size_t heaps = info.rfind("</heap>");
    const std::string arenas = info.substr(0, heaps == std::string::npos ? 0 : heaps);
    const std::string whole = info.substr(arenas.size());
    account.arenas = static_cast<double>(
        std::distance(std::sregex_iterator(arenas.begin(), arenas.end(), kHeap), std::sregex_iterator()));
    for (auto found = std::sregex_iterator(arenas.begin(), arenas.end(), kFree); found != std::sregex_iterator();
         ++found)
        account.keptFree += std::stod((*found)[2]) / kBytesEach;
    if (std::smatch mapped; std::regex_search(whole, mapped, kMapped))
        account.mappedApart = std::stod(mapped[1]) / kBytesEach;
    return account;
}

} // namespace

double MemoryParts::ResidentNow()
{
    std::ifstream statm{"/proc/self/statm"};
    double pages = 0;
    double resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / kBytesEach;
}

MemoryParts MemoryParts::Now()
{
    MemoryParts now;
    now.resident = ResidentNow();
    for (std::size_t owner = 0; owner < MemoryLedger::kOwners; ++owner) {
        const auto counted = static_cast<MemoryLedger::Owner>(owner);
        now.parts.push_back({fmt::format("{}_mb", MemoryLedger::NameOf(counted)),
                             static_cast<double>(MemoryLedger::Held(counted)) / kBytesEach});
    }
    for (const auto& [kind, megabytes] : ByMapping())
        now.parts.push_back({kind + "_mb", megabytes});
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    now.parts.push_back({"threads", static_cast<double>(std::distance(begin(tasks), end(tasks)))});
    const AllocatorAccount allocator = ReadAllocator();
    now.parts.push_back({"arenas", allocator.arenas});
    now.parts.push_back({"arenas_kept_free_mb", allocator.keptFree});
    now.parts.push_back({"blocks_mapped_apart_mb", allocator.mappedApart});
    return now;
}

} // namespace lorimel::bench
