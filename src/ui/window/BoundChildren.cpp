/*
 * Collects the addresses of child lists in one registry that lasts for the whole program. Each
 * list notes the source file that made it.
 */
#include "ui/window/BoundChildren.h"

#include <algorithm>

namespace lorimel {

namespace {

std::vector<const BoundChildren*>& Declared()
{
    // Made at first use, so a declaration during static initialisation finds it ready.
    static std::vector<const BoundChildren*> declared;
    return declared;
}

std::string_view FromSourceFolder(std::string_view file)
{
    constexpr std::string_view kSourceFolder = "src/";
    // The last match counts: "/src/game/src/ui/A.cpp" becomes "ui/A.cpp".
    const std::size_t at = file.rfind(kSourceFolder);
    return at == std::string_view::npos ? file : file.substr(at + kSourceFolder.size());
}

} // namespace

// The texts are kept as views, so they must outlive the list, as literals do.
BoundChildren::BoundChildren(std::string_view templateName, std::string_view root,
                             std::initializer_list<std::string_view> paths, std::source_location where)
    : templateName_{templateName}, root_{root}, paths_{paths}, file_{FromSourceFolder(where.file_name())}
{
}

void BoundChildren::Declare(const BoundChildren& children)
{
    // Lists are compared by address, not content, and must outlive the registry.
    if (std::ranges::find(Declared(), &children) == Declared().end())
        Declared().push_back(&children);
}

std::span<const BoundChildren* const> BoundChildren::All()
{
    // A later Declare may move the storage and invalidate this span.
    return Declared();
}

} // namespace lorimel
