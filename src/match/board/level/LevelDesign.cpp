/*
 * Answers lookups in a level's design and prepares the pieces that wait above its board.
 * GetDropElementData sorts the drop cells by row, files their pieces by column and has
 * GetDropElementsID turn each column into ids. The lookups return pointers into the design's own
 * vectors, so changing those vectors can invalidate them.
 */
#include "match/board/level/LevelDesign.h"

#include "match/board/generation/ElementId.h"
#include "match/board/kit/Chance.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

Checked<GeneratorGroup> LevelDesign::GetGeneratorGroup(int groupId)
{
    const auto found = std::ranges::find(generatorGroups, groupId, &GeneratorGroup::id);
    return found == generatorGroups.end() ? nullptr : &*found;
}

Checked<const LevelGoalInfo> LevelDesign::GetGoalInfo(std::string_view templateName) const
{
    const auto found = std::ranges::find(goals, templateName, &LevelGoalInfo::templateName);
    return found == goals.end() ? nullptr : &*found;
}

std::map<int, std::vector<int>> LevelDesign::GetDropElementData(std::map<int, std::vector<SlotContent>>& contents) const
{
    std::multimap<int, const SlotSettings*> byRow;
    for (const SlotSettings& cell : dropSlots) {
        // Cells outside the width or without content are skipped, so a column with no pieces gets
        // no entry.
        if (cell.position.x >= 0 && cell.position.x < width && !cell.content.empty())
            byRow.emplace(cell.position.y, &cell);
    }
    contents.clear();
    // Rows come in ascending order, so cells (2, 1) and (2, 0) reach column 2 as row 0, then row
    // 1.
    for (const auto& [row, cell] : byRow)
        contents[cell->position.x].push_back(cell->content.front());

    std::map<int, std::vector<int>> ids;
    for (const auto& [column, pieces] : contents)
        ids[column] = GetDropElementsID(pieces);
    return ids;
}

std::vector<int> LevelDesign::GetDropElementsID(const std::vector<SlotContent>& dropElements)
{
    std::vector<int> ids;
    for (const SlotContent& piece : dropElements) {
        if (piece.elementId != kSimpleChipId) {
            ids.push_back(piece.elementId);
            continue;
        }
        const ItemColor color = piece["color"].ItemColor;
        // A drawn colour goes only into the id; the piece's record stays unchanged.
        ids.push_back(
            ColoredElementId(kSimpleChipId, IsUnknown(color) ? GetRandom(SessionInfo::current->Colors()) : color));
    }
    return ids;
}

} // namespace lorimel
