#pragma once

#include "match/board/SceneAssistant.h"
#include "match/board/level/LevelDesign.h"

namespace lorimel {

struct TableMatchElement;

/// What an editor or the level simulator uses to load, make and save designs. Loading may move those loaded before.
class LevelEditorAssistant final : public SceneAssistant<LevelEditorAssistant> {
public:
    /// Among the loaded ones, by id.
    Checked<LevelDesign> GetLevelDesign(int id);
    /// From its file, without keeping it.
    static std::optional<LevelDesign> GetLevelDesignFromJson(int id);
    /// From its file, in place of the loaded one of that id.
    Checked<LevelDesign> LoadLeveDesign(int id);
    std::vector<LevelDesign>& LoadAllLeveDesign();
    static void SaveAllLevelDesignData(const std::vector<LevelDesign>& designs);

    /// Nine by nine empty cells.
    static LevelDesign NewLevelDesign();
    /// Empties the cell at `coord`. Where there is none, `newSlot` says whether to add one.
    static Checked<SlotSettings> NewSlotSettings(LevelDesign& design, int2 coord, bool newSlot = true);
    static Checked<SlotSettings> NewDropSlotSettings(LevelDesign& design, int2 coord, bool newSlot = true);

    static const std::vector<TableMatchElement>& GetElements();
    static std::vector<TableMatchElement> GetGoalElements();
    static Checked<const TableMatchElement> GetElement(int id);

    /// What the level rule waits for at the end of a simulated level.
    Routine RestartGame(bool success, int remainMove);

    std::vector<LevelDesign> levelDesigns;
};

} // namespace lorimel
