#pragma once

#include "engine/host/DataFolderEntries.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace lorimel::matrix {

/// The kinds of damage that a data folder's entry may come to.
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

/// Whether the damage can be done to an entry as a logged-in folder holds it: there must be something to take away or
/// spoil, and a file cannot stand where it is already one.
bool Applies(Harm harm, const DataFolderEntry& entry);

/// Does the damage to the entry at `path`, which may be missing.
void Inflict(Harm harm, const std::filesystem::path& path);

} // namespace lorimel::matrix
