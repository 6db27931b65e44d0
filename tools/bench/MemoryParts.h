#pragma once

#include <string>
#include <vector>

namespace lorimel::bench {

/// Where the memory of this process lies at one moment: by what the game counts as held for what (`MemoryLedger`), by
/// the kinds of mapping that hold the resident pages, and by what the allocator keeps in its arenas.
struct MemoryParts {
    struct Part {
        std::string name;
        double megabytes = 0;
    };

    /// Read now, which takes a few milliseconds.
    static MemoryParts Now();
    /// Resident megabytes, cheap enough to read after every frame.
    static double ResidentNow();

    double resident = 0;
    /// Some are counts rather than megabytes: their names do not end in `_mb`.
    std::vector<Part> parts;
};

} // namespace lorimel::bench
