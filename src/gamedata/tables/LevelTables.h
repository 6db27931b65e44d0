/// Rows of the tables of match levels, their elements and their chests.
#pragma once

#include "gamedata/tables/TableBase.h"

#include <string>

namespace lorimel {

/// A match level; `id` is its number.
struct TableLevelInfo : TableBase {
    static constexpr int kHardGrade = 2;

    bool IsHard() const { return difficulty_Easy == kHardGrade; }

    int fileId = 0;     ///< The number of its level file.
    int difficulty = 0; ///< The grade by which the treasure run draws levels.
    /// `kHardGrade` gives the panels their hard look; also adds to the win reward.
    int difficulty_Easy = 0;

    LORIMEL_DESCRIBE(TableLevelInfo, TableBase, fileId, difficulty, difficulty_Easy)
};

/// The level list of players in the other arm of the "levelTest" trial.
struct TableLevelInfo_B : TableBase {
    int fileId = 0;
    int difficulty = 0;
    int difficulty_Easy = 0;

    LORIMEL_DESCRIBE(TableLevelInfo_B, TableBase, fileId, difficulty, difficulty_Easy)
};

/// The chests of a treasure run.
struct TableLevelGroup : TableBase {
    std::string seq; ///< The difficulty grades of a run; read from row 1.
    int key_require_1 = 0;
    int key_require_2 = 0;
    int key_require_3 = 0;
    int reward_group_1 = 0; ///< A `TableRewardGroup`, as are the next two.
    int reward_group_2 = 0;
    int reward_group_3 = 0;

    LORIMEL_DESCRIBE(TableLevelGroup, TableBase, seq, key_require_1, key_require_2, key_require_3, reward_group_1,
                     reward_group_2, reward_group_3)
};

/// The packs that make up a reward.
struct TableRewardGroup : TableBase {
    std::string reward_Pack_Group; ///< Comma list of `TableRewardPack` ids.
    std::string roll_Times;        ///< Comma list: how often each pack is rolled.

    LORIMEL_DESCRIBE(TableRewardGroup, TableBase, reward_Pack_Group, roll_Times)
};

/// Goods drawn by weight. The four lists are separated by bars and equally long.
struct TableRewardPack : TableBase {
    std::string goodsType;
    std::string goodsCount; ///< Each entry is a count or "lowest,highest".
    std::string randomStep;
    std::string randomWeight;
    std::string desc;

    LORIMEL_DESCRIBE(TableRewardPack, TableBase, goodsType, goodsCount, randomStep, randomWeight, desc)
};

/// A kind of board element.
struct TableMatchElement : TableBase {
    std::string name;
    std::string goalIcon;
    std::string icon;
    std::string size;
    int destroyType = 0;
    std::string eType;
    std::string layerName;
    int layer = 0;            ///< How many layers it has.
    int defaultShowLayer = 0; ///< When above 0, the layer shown at first.
    std::string collection;   ///< "no" keeps it out of the editor's goals.
    std::string prefabName;
    std::string goalEditor;
    std::string slotEditor;
    std::string EleInnerWeightEditor;
    std::string EleInnerWeightGroupType;

    LORIMEL_DESCRIBE(TableMatchElement, TableBase, name, goalIcon, icon, size, destroyType, eType, layerName, layer,
                     defaultShowLayer, collection, prefabName, goalEditor, slotEditor, EleInnerWeightEditor,
                     EleInnerWeightGroupType)
};

} // namespace lorimel
