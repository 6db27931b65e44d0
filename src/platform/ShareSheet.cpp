#include "platform/ShareSheet.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/DataFolderEntries.h"

namespace lorimel {

std::filesystem::path ShareSheet::Show(const ShareRequest& request)
{
    const std::filesystem::path folder = DataFolderEntries::PathOf("Shared");
    if (const std::optional<FileFailure> failure = MakeFolder(folder, Application::DataFolder()))
        throw std::filesystem::filesystem_error("cannot keep a shared copy", failure->path, failure->error);

    const auto numbered = [&](std::uint64_t number) {
        return folder / fmt::format("{} {}{}", Application::ProductName(), number, request.file.extension().string());
    };
    // Whatever stands at a name, a link to nowhere or round in a loop too, keeps it: the copy is never written
    // through it.
    const auto taken = [&](std::uint64_t number) {
        std::error_code ignored;
        return std::filesystem::exists(std::filesystem::symlink_status(numbered(number), ignored));
    };
    // The copies are numbered one after another, and there may be very many: a free number is found by doubling and
    // then halving, so that a share looks at a few dozen names however many went before.
    std::uint64_t free = 1;
    if (taken(free)) {
        std::uint64_t held = 1;
        for (free = 2; taken(free); free *= 2)
            held = free;
        while (free - held > 1) {
            const std::uint64_t middle = held + (free - held) / 2;
            (taken(middle) ? held : free) = middle;
        }
    }
    const std::filesystem::path copy = numbered(free);
    CopyForOwner(request.file, copy);

    Log::Info("Simulated share of \"{}\": saved as {}", request.title, copy.string());
    return copy;
}

} // namespace lorimel
