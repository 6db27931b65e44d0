/*
 * Packs a content folder unless the stamp of its inputs matches the one kept in the output folder.
 * The steps fill one shared Content, the linker works on the result, and then either the
 * cross-checks run or the package is written. Every stage adds to the same list of problems, and
 * any found before writing leave the output alone.
 */
#include "pack/Packer.h"

#include "engine/core/Files.h"
#include "pack/Linker.h"
#include "pack/PackageWriter.h"
#include "pack/checks/Checks.h"
#include "pack/checks/CodeStrings.h"
#include "pack/steps/ContentStep.h"

#include <fmt/format.h>

namespace lorimel::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStampFile = ".stamp";

std::string StampOf(const fs::path& file)
{
    return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                       fs::last_write_time(file).time_since_epoch().count());
}

/// Changes whenever a source or this program does, without reading any of them.
std::string Stamp(const fs::path& content)
{
    std::string stamp = StampOf("/proc/self/exe");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
        if (entry.is_regular_file())
            stamp += StampOf(entry.path());
    }
    return HashOf(stamp);
}

} // namespace

std::set<std::string> Pack(const PackOptions& options)
{
    const fs::path stampFile = options.output / kStampFile;
    // Taken before the sources are read, so an edit made during the run differs from the stored
    // stamp and is packed next time.
    const std::string stamp = Stamp(options.content);
    if (!options.check && ReadFile(stampFile) == stamp)
        return {};

    const SourceTree sources(options.content);
    const PackCache cache(options.cache);
    Content content(sources, cache);
    for (const std::unique_ptr<ContentStep>& step : MakeSteps())
        step->Pack(content);
    // A file that could not be read would only make everything that refers to it look broken as well.
    if (!content.problems.All().empty())
        return content.problems.All();

    Linker(content).LinkAll();
    const PackageWriter writer(content);
    if (options.check) {
        if (!options.code.empty())
            content.code = ReadCodeStrings(options.code);
        RunChecks(content);
    } else if (content.problems.All().empty()) {
        // The old stamp goes first, so that a run cut off while writing leaves none and the next
        // one packs again.
        fs::remove(stampFile);
        writer.Write(options.output);
        Publish(stampFile, stamp);
    }
    return content.problems.All();
}

} // namespace lorimel::pack
