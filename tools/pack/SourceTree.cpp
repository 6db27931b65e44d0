/*
 * Walks the content folder once, gives each file the placement that the settings on its way down
 * add up to, and sorts the files by name for Find. Scan changes its own copy of the placement and
 * hands that to subfolders, so settings never reach a sibling folder. Content files are opened
 * only by Read and ReadJson, which name the file when they fail.
 */
#include "pack/SourceTree.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "pack/Problems.h"

#include <algorithm>

namespace lorimel::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderSettings = ".folder.json";
/// Stands for the path until some folder sets one; the empty path is a real one, for packaged resources.
constexpr const char* kUnmapped = "?";

void ApplySetting(const std::string& key, const Json& value, Placement& placement)
{
    if (key == "path") {
        placement.path = value.get<std::string>();
        // PathOf adds its own slash, so "ui/" is kept as "ui".
        if (placement.path.ends_with('/'))
            placement.path.pop_back();
        if (placement.path.starts_with('/') || placement.path.find("..") != std::string::npos)
            throw std::runtime_error("must be a plain relative path");
    } else if (key == "group") {
        placement.group = value.get<std::string>();
    } else if (key == "packaged") {
        placement.packaged = value.get<bool>();
    } else if (key == "scale") {
        placement.scale = value.get<float>();
    } else if (key == "sharePages") {
        placement.sharesPages = value.get<bool>();
    } else {
        throw std::runtime_error("unknown setting");
    }
}

} // namespace

std::string SourceFile::Read() const
{
    std::optional<std::string> text = ReadFile(location);
    if (!text)
        throw ContentError(name, "", "cannot be read");
    return std::move(*text);
}

Json SourceFile::ReadJson() const
{
    // One set for each object that is open at this point of the parse. {"a": {"a": 1}} passes,
    // since the inner key goes into a set of its own, while {"a": 1, "a": 2} is refused.
    std::vector<std::set<std::string>> keys;
    const auto refuseDoubles = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            keys.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second)
            throw ContentError(name, parsed.get<std::string>(), "is given twice in one object");
        return true;
    };
    try {
        // The last two arguments turn on exceptions and comments. A ContentError from the callback
        // is no Json::exception, so it passes the handler below unchanged.
        return Json::parse(Read(), refuseDoubles, true, true);
    } catch (const Json::exception& error) {
        // The library's messages begin with an identifier in square brackets, which is cut off
        // here.
        const std::string_view reason = error.what();
        throw ContentError(name, "", std::string(reason.substr(reason.find("] ") + 2)));
    }
}

std::string SourceFile::Stem() const
{
    // Cut at the first dot, not the last, so that Suffix keeps a double ending whole.
    const std::string file = location.filename();
    return file.substr(0, file.find('.'));
}

std::string SourceFile::Suffix() const
{
    return location.filename().string().substr(Stem().size());
}

std::string SourceFile::PathOf(std::string_view assetName) const
{
    return (placement.path.empty() ? "" : placement.path + "/") + std::string(assetName);
}

SourceTree::SourceTree(const fs::path& root)
{
    Scan(root, "", {.path = kUnmapped});
    // Directory iteration has no set order, so sorting makes runs alike.
    std::ranges::sort(files_, {}, &SourceFile::name);
}

void SourceTree::Scan(const fs::path& folder, const std::string& name, Placement placement)
{
    if (const SourceFile file{folder / kFolderSettings, name + kFolderSettings, {}}; fs::exists(file.location)) {
        const Json settings = file.ReadJson();
        for (const auto& [key, value] : settings.items()) {
            try {
                ApplySetting(key, value, placement);
            } catch (const std::exception& error) {
                throw ContentError(file.name, key, error.what());
            }
        }
    }
    // Only this folder's files get the derived path. Subfolders are handed the unmapped marker
    // still, so that each derives its own, whereas a path that was set holds for everything below.
    Placement own = placement;
    if (own.path == kUnmapped)
        own.path = name.substr(0, name.size() - 1);

    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename();
        if (file.starts_with('.'))
            continue;
        if (entry.is_directory())
            Scan(entry.path(), name + file + "/", placement);
        else
            files_.push_back({entry.path(), name + file, own});
    }
}

std::vector<const SourceFile*> SourceTree::Find(std::string_view folder, std::string_view ending) const
{
    std::vector<const SourceFile*> found;
    for (const SourceFile& file : files_) {
        // A plain comparison of text: "art" without its slash would also match "artwork/". The
        // pointers lead into files_, so they last only as long as the tree.
        if (file.name.starts_with(folder) && file.name.ends_with(ending))
            found.push_back(&file);
    }
    return found;
}

} // namespace lorimel::pack
