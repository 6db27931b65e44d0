#pragma once

#include "engine/host/DataFolderEntries.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace lorimel::drive {

/// The kinds of damage that an entry of the data folder may come to, as scripts and the damaged-folder matrix do it.
enum class Harm {
    Missing,
    Empty,
    CutShort,
    Garbage,
    FolderForFile,
    FileForFolder,
    Fifo,
    Socket,
    LinkToZero,
    DanglingLink,
    LinkLoop,
    NoPermission,
    FarTooLarge,
};

struct HarmInfo {
    Harm harm;
    /// One word, for the command line and the table's heading.
    std::string_view name;
    std::string_view words;
};

std::span<const HarmInfo> AllHarms();
const HarmInfo& InfoOf(Harm harm);
/// By its name, or by "over" for garbage and "delete" for missing. Throws std::invalid_argument for any other.
Harm HarmNamed(std::string_view name);

/// Whether the damage can be done to an entry as a logged-in folder holds it: there must be something to take away or
/// spoil, and a file cannot stand where it is already one.
bool Applies(Harm harm, const DataFolderEntry& entry);

/// Does the damage to the entry at `path`, which may be missing.
void Inflict(Harm harm, const std::filesystem::path& path);

} // namespace lorimel::drive
