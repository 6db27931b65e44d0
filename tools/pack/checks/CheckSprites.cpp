/*
 * Looks for pictures that are named but not packed. CheckCodePictures gathers the packed paths,
 * the folders above them and the folders that directly hold a picture, then judges each string
 * literal of the code against these three sets. The table checks take the other way: they join a
 * folder and a cell into a sprite path and ask Content for it.
 */
#include "engine/assets/AssetPath.h"
#include "engine/assets/PictureFormats.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {
namespace {

/// Where the windows keep their pictures, a folder for each topic.
constexpr std::string_view kWindowPictures = "UI/Basic/TextuerRes/";

// Cuts the last step off a path: "a/b/c" gives "a/b", and "a" gives "", which ends the loop that
// climbs through the parents.
std::string FolderOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return std::string{path.substr(0, slash == std::string_view::npos ? 0 : slash)};
}

} // namespace

void CheckCodePictures(Content& content)
{
    std::set<std::string> paths;
    std::set<std::string> folders;
    std::set<std::string> pictureFolders;
    for (const PackedAsset& asset : content.Assets()) {
        const std::string path = AssetPath::Key(asset.id.path);
        paths.insert(path);
        for (std::string folder = FolderOf(path); !folder.empty(); folder = FolderOf(folder))
            folders.insert(folder);
        if (asset.id.kind == kSpriteKind || asset.id.kind == kTextureKind)
            pictureFolders.insert(FolderOf(path));
    }

    // A whole path into a folder of pictures: one that the code completes as it runs, or a folder, is left alone.
    for (const CodeString& literal : content.code) {
        const std::string path = AssetPath::Key(literal.text);
        const bool completed = path.find_first_of("{}% ") != std::string::npos || path.ends_with('/');
        // The second test takes in window folders that hold no packed picture, which the first
        // cannot know about.
        const bool amongPictures =
            pictureFolders.contains(FolderOf(path)) || path.starts_with(AssetPath::Key(kWindowPictures));
        if (!completed && amongPictures && !paths.contains(path) && !folders.contains(path))
            content.problems.ReportCode(literal.Where(), "there is no picture " + literal.text);
    }
}

void CheckSpriteColumn(Content& content, const std::string& table, const std::string& column, const std::string& folder)
{
    for (const TableRow& row : content.tables[table]) {
        const std::string name = row.fields.value(column, "");
        // An empty cell names no sprite and passes.
        if (!name.empty() && !content.Has(kSpriteKind, folder + "/" + name))
            content.problems.Report(row.source, column, "there is no sprite " + folder + "/" + name);
    }
}

void CheckGoodsIcons(Content& content)
{
    for (const char* column : {"pic_res", "pic_res_big"})
        CheckSpriteColumn(content, "global_item", column, "MatchCommon/MatchCommon");
}

} // namespace lorimel::pack
