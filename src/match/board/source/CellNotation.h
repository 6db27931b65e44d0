#pragma once

#include "match/board/source/LevelLegend.h"

#include <optional>

namespace lorimel {

/// Reads the pieces of one cell: `box2`, `eggR`, `cage+B`, `hydrant7R(CollectCount=12)`. Everything here throws a
/// FormatError that says what is wrong.
class CellNotation {
public:
    struct Piece {
        const LegendPiece* meaning;
        SlotContent record;
    };

    /// A word is a run of small letters, or any one other character that the notation itself does not need.
    static void CheckWord(const std::string& word);
    static std::optional<ItemColor> ColorOfLetter(char letter);
    static int ReadNumber(std::string_view text);

    CellNotation(const LevelLegend& legend, int colorCount) : legend_(legend), colorCount_(colorCount) {}

    /// A shorthand of the level's own, which hides a word of the legend.
    void Define(const std::string& word, std::string meaning);

    /// With the chip that covers imply, and from the bottom layer up.
    std::vector<Piece> ReadCell(const std::string& text) const;
    /// Exactly one piece, with nothing implied.
    Piece ReadPiece(const std::string& text) const;

    /// Applies "name=value,name=value".
    void SetParameters(Parameterized& record, std::string_view list) const;

    int ColorCount() const { return colorCount_; }

private:
    /// One text for each piece, with no shorthand left.
    std::vector<std::string> Expand(const std::string& text, int depth = 0) const;
    Piece ReadExpanded(std::string_view text) const;
    void SetValue(LevelParameter& parameter, const std::string& value) const;
    ItemColor ReadColor(char letter) const;

    const LevelLegend& legend_;
    int colorCount_;
    std::map<std::string, std::string> shorthands_;
};

} // namespace lorimel
