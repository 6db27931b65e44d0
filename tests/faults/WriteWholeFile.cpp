// Writes a file whole, for tests that watch the calls it makes from outside the process: `write-whole-file PATH TEXT`
// prints "written", or "failed PATH REASON" naming what failed and why.
#include "engine/core/Files.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write-whole-file PATH TEXT\n");
        return 2;
    }
    if (const std::optional<lorimel::FileFailure> failure = lorimel::WriteWholeFile(argv[1], argv[2])) {
        std::printf("failed %s %s\n", failure->path.c_str(), failure->error.message().c_str());
        return 1;
    }
    std::printf("written\n");
    return 0;
}
