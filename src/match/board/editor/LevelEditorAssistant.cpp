/*
 * Loads, makes and saves level designs, and looks up match elements. Loaded designs are kept in
 * levelDesigns, and the lookups return pointers into it, which a later load can invalidate. The
 * static methods work on the design or the tables they are given or fetch, and leave that list
 * alone.
 */
#include "match/board/editor/LevelEditorAssistant.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/editor/WorldLoader.h"
#include "match/board/level/LevelFile.h"

namespace lorimel {
namespace {

// Clears the content of the first cell at `coord` and keeps its other settings. The result points
// into `cells`, so adding another cell may invalidate it.
Checked<SlotSettings> Renew(std::vector<SlotSettings>& cells, int2 coord, bool mayAdd)
{
    const auto found = std::ranges::find(cells, coord, &SlotSettings::position);
    if (found == cells.end())
        return mayAdd ? &cells.emplace_back(SlotSettings{coord}) : nullptr;
    found->content.clear();
    return &*found;
}

} // namespace

Checked<LevelDesign> LevelEditorAssistant::GetLevelDesign(int id)
{
    const auto found = std::ranges::find(levelDesigns, id, &LevelDesign::ID);
    return found == levelDesigns.end() ? nullptr : &*found;
}

std::optional<LevelDesign> LevelEditorAssistant::GetLevelDesignFromJson(int id)
{
    // One that does not read as a level is set aside, as if it were not there.
    if (const std::optional<std::string> text = WorldLoader::ReadLevel(WorldLoader::DesignFile(id));
        text && !text->empty())
        return LevelFile::Read(*text);
    // Reached when the file cannot be read and also when it is empty.
    DebugUtil::Log("design level is not exists");
    return std::nullopt;
}

Checked<LevelDesign> LevelEditorAssistant::LoadLeveDesign(int id)
{
    std::optional<LevelDesign> design = GetLevelDesignFromJson(id);
    if (!design)
        return {};
    // The id inside the file decides, not the one asked for: if the file for 7 holds ID 12, the
    // loaded design 12 is replaced.
    Checked<LevelDesign> loaded = GetLevelDesign(design->ID);
    if (!loaded)
        loaded = &levelDesigns.emplace_back();
    *loaded = std::move(*design);
    return loaded;
}

std::vector<LevelDesign>& LevelEditorAssistant::LoadAllLeveDesign()
{
    // Replaces the whole list, so pointers to designs loaded earlier no longer hold.
    return levelDesigns = WorldLoader::getAllLevelDesigns();
}

void LevelEditorAssistant::SaveAllLevelDesignData(const std::vector<LevelDesign>& designs)
{
    std::ranges::for_each(designs, WorldLoader::WriteData);
}

LevelDesign LevelEditorAssistant::NewLevelDesign()
{
    LevelDesign design;
    // The area comes from the design's own defaults, and each of its points gets one cell.
    for (const int2 coord : design.ActiveArea().GetPoints())
        design.slots.push_back({coord});
    return design;
}

Checked<SlotSettings> LevelEditorAssistant::NewSlotSettings(LevelDesign& design, int2 coord, bool newSlot)
{
    return Renew(design.slots, coord, newSlot);
}

Checked<SlotSettings> LevelEditorAssistant::NewDropSlotSettings(LevelDesign& design, int2 coord, bool newSlot)
{
    return Renew(design.dropSlots, coord, newSlot);
}

const std::vector<TableMatchElement>& LevelEditorAssistant::GetElements()
{
    return StoreManager::Instance().MatchElements();
}

std::vector<TableMatchElement> LevelEditorAssistant::GetGoalElements()
{
    // A copy, so that dropping rows leaves the shared table whole.
    std::vector<TableMatchElement> rows = GetElements();
    std::erase_if(rows, [](const TableMatchElement& row) { return row.collection == "no"; });
    return rows;
}

Checked<const TableMatchElement> LevelEditorAssistant::GetElement(int id)
{
    return StoreManager::Instance().GetMatchElementById(id);
}

// Both arguments are ignored; the caller just waits for the end of the frame.
Routine LevelEditorAssistant::RestartGame(bool, int)
{
    co_yield EndOfFrame{};
}

} // namespace lorimel
