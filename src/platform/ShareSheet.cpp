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

    // Whatever stands at a name, a link to nowhere or round in a loop too, keeps it: the copy is never written
    // through it.
    const auto taken = [](const std::filesystem::path& path) {
        std::error_code none;
        return std::filesystem::exists(std::filesystem::symlink_status(path, none));
    };
    std::filesystem::path copy;
    for (int number = 1; copy.empty() || taken(copy); ++number)
        copy = folder / fmt::format("{} {}{}", Application::ProductName(), number, request.file.extension().string());
    CopyForOwner(request.file, copy);

    Log::Info("Simulated share of \"{}\": saved as {}", request.title, copy.string());
    return copy;
}

} // namespace lorimel
