/*
 * Checks the packed levels and the tables that list them. Each asset from a ".level" source is
 * decoded, its board is compared with those seen before, and its pieces and goals must have
 * templates. After that, each row of the level tables must lead to a packed text.
 */
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "match/board/MatchPropertyConfig.h"
#include "match/board/level/LevelFile.h"
#include "match/board/scene/Content.h"
#include "pack/Content.h"
#include "pack/checks/Checks.h"

namespace lorimel::pack {
namespace {

// As a set, it makes a missing template one report for a level, however many cells use it.
std::set<std::string> TemplatesOf(const LevelDesign& design)
{
    std::set<std::string> paths;
    for (const LevelGoalInfo& goal : design.goals)
        paths.insert(lorimel::Content::GetAssetPath(goal.templateName, ContentType::Goal));
    for (const auto* cells : {&design.slots, &design.dropSlots}) {
        for (const SlotSettings& cell : *cells) {
            for (const SlotContent& piece : cell.content)
                paths.insert(lorimel::Content::GetAssetPath(piece.name, ContentType::Feature));
        }
    }
    return paths;
}

/// Each cell with the pieces on it. Other colours, layers or goals do not make another board.
using Board = std::map<std::pair<int, int>, std::set<std::string>>;

Board BoardOf(const LevelDesign& design)
{
    Board board;
    for (const SlotSettings& cell : design.slots) {
        // The entry is made even for a cell without pieces, so the shape of the board counts as
        // well. A piece that lies twice on a cell counts once.
        std::set<std::string>& pieces = board[{cell.position.x, cell.position.y}];
        for (const SlotContent& piece : cell.content)
            pieces.insert(piece.name);
    }
    return board;
}

} // namespace

void CheckLevels(Content& content)
{
    std::map<Board, std::string> sourceOfBoard;
    for (const PackedAsset& asset : content.Assets()) {
        if (!asset.source.ends_with(".level"))
            continue;
        const LevelDesign design = LevelFile::Read(asset.bytes);
        // The first level with a board stays its owner, so a third copy is also reported against
        // the first.
        if (const auto [first, isNew] = sourceOfBoard.emplace(BoardOf(design), asset.source); !isNew)
            content.problems.Report(asset.source, "", "it has the same board as " + first->second);
        for (const std::string& path : TemplatesOf(design)) {
            if (!content.Has(kTemplateKind, path))
                content.problems.Report(asset.source, "", "there is no template " + path);
        }
    }

    const std::string prefix = MatchPropertyConfig::Instance().level_prefix + "/" + LevelDesign::Level_prefix;
    for (const char* table : {"levelinfo", "levelinfo_b"}) {
        for (const TableRow& row : content.tables[table]) {
            // A row without a fileId is looked up as level 0.
            const std::string fileId = std::to_string(row.fields.value("fileId", 0));
            if (!content.Has(kTextKind, prefix + fileId))
                content.problems.Report(row.source, "fileId " + fileId, "there is no such level");
        }
    }
}

} // namespace lorimel::pack
