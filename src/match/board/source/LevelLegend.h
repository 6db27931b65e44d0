#pragma once

#include "engine/core/JsonFwd.h"
#include "match/board/level/SlotContent.h"

#include <map>

namespace lorimel {

/// What a word of a level's grid stands for.
struct LegendPiece {
    LORIMEL_DESCRIBE(LegendPiece, void, piece, element, type, goal, colorGoal, big, onChip, set, number, most, color,
                     marks)

    /// Its template.
    std::string piece;
    /// Its row in the table of match elements; the packer fills this in.
    int element = 0;
    SlotContent::Type type = SlotContent::Type::Chip;
    /// The templates of the goals that collect it: whatever its colour, and by colour.
    std::string goal;
    std::string colorGoal;
    bool big = false;
    /// A plain chip lies under it unless the cell says otherwise.
    bool onChip = false;
    /// Parameters that it always starts with, as "layer=1,direction=2".
    std::string set;
    /// The parameter that digits after the word set, and its highest value if it has one.
    std::string number = "layer";
    int most = 0;
    /// The parameter that a colour's letter sets.
    std::string color = "color";
    /// Signs that may follow the word, each with the parameters that it sets.
    std::map<std::string, std::string> marks;
};

/// The words in which levels are written (docs/content/levels.md).
struct LevelLegend {
    LORIMEL_DESCRIBE(LevelLegend, void, pieces, shorthands)

    /// Among the packaged resources.
    static constexpr const char* kFolder = "Levels";
    static constexpr const char* kName = "Legend";

    /// The game's own: all the legend files of the content together.
    static const LevelLegend& Packaged();

    /// Takes in one legend file. Throws when it is malformed, or has a word that is taken.
    void Add(const Json& file);

    std::map<std::string, LegendPiece> pieces;
    /// Words that stand for other notation: "R" for ".R".
    std::map<std::string, std::string> shorthands;
};

} // namespace lorimel
