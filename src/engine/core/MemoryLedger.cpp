/*
 * Names the ledger's owners and holds their counters, one per owner, shared by the whole process.
 */
#include "engine/core/MemoryLedger.h"

namespace lorimel {

std::string_view MemoryLedger::NameOf(Owner owner)
{
    // Indexed by the enum's value, so the names must keep the order of Owner, and kOwners must
    // grow with it.
    constexpr std::array<std::string_view, kOwners> kNames = {"pictures_on_cpu",  "pictures_on_device", "sounds",
                                                              "glyphs",           "documents",          "bundles",
                                                              "meshes_on_device", "drawing_buffers"};
    return kNames[static_cast<std::size_t>(owner)];
}

std::atomic<std::ptrdiff_t>& MemoryLedger::Counter(Owner owner)
{
    static std::array<std::atomic<std::ptrdiff_t>, kOwners> counters{};
    return counters[static_cast<std::size_t>(owner)];
}

} // namespace lorimel
