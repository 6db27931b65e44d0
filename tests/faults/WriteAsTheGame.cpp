// Writes a file as the game does, for tests that fail its calls from outside the process:
// `write-as-the-game whole PATH` writes it whole, as the ledger of purchases, the device id and the local manifest
// are; `write-as-the-game preferences PATH` saves a value into preferences there, as the save is. Prints "written",
// or "failed PATH NUMBER": what the game names to the player, and the system's reason.
#include "engine/core/Files.h"
#include "engine/preferences/Preferences.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int Said(const std::filesystem::path& path, std::error_code error)
{
    std::printf("failed %s %d\n", path.c_str(), error.value());
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "whole") != 0 && std::strcmp(argv[1], "preferences") != 0)) {
        std::fprintf(stderr, "usage: write-as-the-game whole|preferences PATH\n");
        return 2;
    }
    const std::filesystem::path path = argv[2];
    // Larger than a page, as a save is.
    const std::string bytes(8 * 1024, 's');
    if (std::strcmp(argv[1], "whole") == 0) {
        if (const std::optional<lorimel::FileFailure> failure = lorimel::WriteWholeFile(path, bytes))
            return Said(failure->path, failure->error);
    } else {
        lorimel::Preferences::Open(path);
        lorimel::Preferences::SetString("StorageData", bytes);
        const bool saved = lorimel::Preferences::Save();
        const std::optional<lorimel::Preferences::Failure> failure = lorimel::Preferences::LastFailure();
        lorimel::Preferences::Close();
        if (!saved || failure)
            return Said(failure ? failure->path : path, failure ? failure->error : std::error_code{});
    }
    std::printf("written\n");
    return 0;
}
