#pragma once

#include "match/board/generation/ElementGroup.h"
#include "match/board/grid/area.h"
#include "match/board/level/LevelGoalInfo.h"
#include "match/board/level/SlotSettings.h"

#include <map>

namespace lorimel {

/// A level before it is played. Plain data: a copy shares nothing with its source. LevelFile reads and writes it.
class LevelDesign : public Parameterized {
public:
    static constexpr const char* Level_prefix = "LevelItem_";
    static constexpr int kMinSize = 4;
    static constexpr int kMaxSize = 12;
    static constexpr int kMaxDeepHeight = 50;
    static constexpr int kMaxDropHeight = 100;

    /// The design being played; null between levels.
    static inline std::shared_ptr<LevelDesign> selected;
    /// Throws between levels.
    static LevelDesign& Selected() { return *Checked<LevelDesign>{selected.get()}; }

    std::shared_ptr<LevelDesign> Clone() const { return std::make_shared<LevelDesign>(*this); }
    /// The name of its file.
    std::string ToString() const { return Level_prefix + std::to_string(ID); }

    int2 FieldSize() const { return {width, height}; }
    int2 DropFieldSize() const { return {width, DropHeight}; }
    /// The cells in play.
    area ActiveArea() const { return {{}, FieldSize()}; }
    /// The cells that chips fall through.
    area Area() const { return {{}, {width, deep ? deepHeight : height}}; }
    area DropArea() const { return {{}, DropFieldSize()}; }

    Checked<GeneratorGroup> GetGeneratorGroup(int groupId);
    Checked<const LevelGoalInfo> GetGoalInfo(std::string_view templateName) const;

    /// By column, the element ids of the pieces that wait above the board, the lowest first; `contents` gets their
    /// records. Chips without a colour draw one of the running session's.
    std::map<int, std::vector<int>> GetDropElementData(std::map<int, std::vector<SlotContent>>& contents) const;
    static std::vector<int> GetDropElementsID(const std::vector<SlotContent>& dropElements);

    /// Names its file.
    int ID = 0;
    /// The level that it is played as. This and the next two are not in the file.
    int number = 0;
    bool deep = false;
    int deepHeight = 12;

    int width = 9;
    int height = 9;
    /// Rows of pieces that wait above the board.
    int DropHeight = 0;
    int colorCount = 4;
    int movesCount = 30;
    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;
    float rocketHorizontalProbability = 0.5f;
    std::string path;

    std::vector<GeneratorGroup> generatorGroups;
    std::vector<ElementGroup> elementGroups;
    GeneratorExtension generatorExtension;
    std::vector<LevelGoalInfo> goals;
    std::vector<SlotSettings> dropSlots;
    std::vector<SlotSettings> slots;
};

} // namespace lorimel
