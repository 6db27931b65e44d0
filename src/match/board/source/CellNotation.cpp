/*
 * Reads the short text that describes a cell and turns it into SlotContent records. ReadCell and
 * ReadPiece first let Expand split the text at each plus and replace shorthands, then ReadExpanded
 * looks up each part's word in the legend and applies the signs after it through SetParameters and
 * SetValue. Text that breaks the rules ends in a FormatError. Shorthands from Define must be in
 * place before a text that uses them is read.
 */
#include "match/board/source/CellNotation.h"

#include "engine/core/Strings.h"
#include "match/board/kit/FormatError.h"

#include <fmt/format.h>

namespace lorimel {
namespace {

// A letter's place here is its index in kPhysicalColors, so the two must keep the same order.
constexpr std::string_view kColorLetters = "RGBYPO";
constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kReservedSigns = "-_=+*(),;/ ";
constexpr const char* kPlainChip = ".";
constexpr const char* kNothing = "_";
// Expansion that nests deeper than this is taken for a shorthand that contains itself.
constexpr int kDeepestShorthand = 8;

// When every character belongs to the set, the search gives npos and substr returns the whole
// text.
std::string_view Leading(std::string_view text, std::string_view characters)
{
    return text.substr(0, text.find_first_not_of(characters));
}

// The run of small letters at the front, or else the first character alone: "ab3R" gives "ab" and
// ".R" gives ".". Empty text gives an empty word.
std::string WordOf(std::string_view text)
{
    return std::string{text.substr(0, std::max<std::size_t>(Leading(text, kSmallLetters).size(), 1))};
}

} // namespace

void CellNotation::CheckWord(const std::string& word)
{
    // After the second test the word is either small letters or one character, so the search among
    // the signs can only hit a single sign.
    if (word.empty() || WordOf(word) != word || kReservedSigns.find(word) != kReservedSigns.npos)
        throw FormatError(fmt::format("\"{}\" cannot be a word: use small letters, or one other character", word));
}

// Knows all the letters, whatever the level's number of colours; ReadColor adds that limit.
std::optional<ItemColor> CellNotation::ColorOfLetter(char letter)
{
    const std::size_t index = kColorLetters.find(letter);
    return index == kColorLetters.npos ? std::nullopt : std::optional{kPhysicalColors[index]};
}

int CellNotation::ReadNumber(std::string_view text)
{
    const std::optional<int> number = ParseNumber<int>(text);
    if (!number || *number < 0)
        throw FormatError(fmt::format("expected a number, not \"{}\"", text));
    return *number;
}

void CellNotation::Define(const std::string& word, std::string meaning)
{
    CheckWord(word);
    // A second definition of the same word replaces the first.
    shorthands_[word] = std::move(meaning);
}

std::vector<CellNotation::Piece> CellNotation::ReadCell(const std::string& text) const
{
    // Sorted by type, so the pieces come out layer by layer and not in the order of the text.
    // Pieces of one type keep their order.
    std::multimap<SlotContent::Type, Piece> byLayer;
    bool impliesChip = true;
    for (const std::string& part : Expand(text)) {
        if (part == kNothing) {
            impliesChip = false;
            continue;
        }
        const Piece piece = ReadExpanded(part);
        const SlotContent::Type type = piece.record.type;
        // Only modifiers may share a cell with others of their type.
        if (type != SlotContent::Type::Modifier && byLayer.contains(type))
            throw FormatError(fmt::format("\"{}\" has two pieces of the type {}", text, EnumName(type)));
        // A single piece that is not meant to lie on a chip is enough to drop the implied one. A
        // legend entry that is itself a chip therefore needs onChip to be false, or the cell would
        // get two.
        impliesChip &= piece.meaning->onChip;
        byLayer.emplace(type, piece);
    }
    if (impliesChip)
        byLayer.emplace(SlotContent::Type::Chip, ReadExpanded(kPlainChip));

    std::vector<Piece> pieces;
    for (auto& [type, piece] : byLayer)
        pieces.push_back(std::move(piece));
    return pieces;
}

// No chip is implied here, and a shorthand that stands for several pieces is refused.
CellNotation::Piece CellNotation::ReadPiece(const std::string& text) const
{
    const std::vector<std::string> parts = Expand(text);
    if (parts.size() != 1)
        throw FormatError(fmt::format("\"{}\" must be a single piece here", text));
    return ReadExpanded(parts.front());
}

std::vector<std::string> CellNotation::Expand(const std::string& text, int depth) const
{
    if (depth > kDeepestShorthand)
        throw FormatError(fmt::format("the shorthand \"{}\" stands for itself", WordOf(text)));
    std::vector<std::string> parts;
    for (const std::string& part : Split(text, '+')) {
        const std::string word = WordOf(part);
        // A shorthand from Define hides one of the same name in the legend.
        const auto& shorthands = shorthands_.contains(word) ? shorthands_ : legend_.shorthands;
        // Signs after a shorthand go to the last piece it stands for: if "k" means "a+b", then
        // "k3" becomes "a+b3" and so "a" and "b3".
        if (shorthands.contains(word))
            std::ranges::move(Expand(shorthands.at(word) + part.substr(word.size()), depth + 1),
                              std::back_inserter(parts));
        else
            parts.push_back(part);
    }
    return parts;
}

CellNotation::Piece CellNotation::ReadExpanded(std::string_view text) const
{
    const std::string word = WordOf(text);
    const auto entry = legend_.pieces.find(word);
    if (entry == legend_.pieces.end())
        throw FormatError(fmt::format("the legend has no \"{}\"", word));
    const LegendPiece& meaning = entry->second;
    if (meaning.element == 0)
        throw FormatError(fmt::format("no row of the table matchelement has the prefabName \"{}\"", meaning.piece));

    SlotContent record;
    record.name = meaning.piece;
    record.elementId = meaning.element;
    record.type = meaning.type;
    // The legend's settings go first, so that signs in the text can override them.
    SetParameters(record, meaning.set);

    // Each round takes one sign off the front. Digits are tried first, then colour letters, marks
    // and brackets, so a mark that is a digit or a colour letter would never be reached.
    for (std::string_view rest = text.substr(word.size()); !rest.empty();) {
        std::size_t used = 1;
        if (const std::string_view digits = Leading(rest, kDigits); !digits.empty()) {
            const int number = ReadNumber(digits);
            // A `most` of zero or less sets no limit.
            if (meaning.most > 0 && (number < 1 || number > meaning.most))
                throw FormatError(fmt::format("\"{}\" takes a number from 1 to {}", word, meaning.most));
            SetValue(record[meaning.number], std::string{digits});
            used = digits.size();
        } else if (ColorOfLetter(rest.front())) {
            record[meaning.color].ItemColor = ReadColor(rest.front());
        } else if (const auto mark = meaning.marks.find({rest.front()}); mark != meaning.marks.end()) {
            SetParameters(record, mark->second);
        } else if (const std::size_t close = rest.find(')'); rest.front() == '(' && close != rest.npos) {
            // Ends at the first closing bracket. A bracket that is never closed falls through to
            // the error.
            SetParameters(record, rest.substr(1, close - 1));
            used = close + 1;
        } else {
            throw FormatError(fmt::format("\"{}\" means nothing after \"{}\"", rest, word));
        }
        rest.remove_prefix(used);
    }
    // Read after all the signs, so a layer set in the text counts over the legend's.
    if (record.HasParameter("layer"))
        record.layer = record["layer"].Int();
    // The piece points into the legend, which must therefore outlive it.
    return {&meaning, std::move(record)};
}

void CellNotation::SetParameters(Parameterized& record, std::string_view list) const
{
    if (list.empty())
        return;
    for (const std::string& setting : Split(list, ',')) {
        const std::vector<std::string> sides = Split(setting, '=');
        if (sides.size() != 2 || sides[0].empty() || sides[1].empty())
            throw FormatError(fmt::format("expected name=value, not \"{}\"", setting));
        SetValue(record[Trim(sides[0])], sides[1]);
    }
}

// The first form that fits wins: number, colour name, cell such as "3:4", colour letters, weights,
// and at last plain text. `value` must not be empty, which the callers above ensure.
void CellNotation::SetValue(LevelParameter& parameter, const std::string& value) const
{
    DiscolorElementExtension& discolor = parameter.discolorExtension;
    if (const std::optional<float> number = ParseNumber<float>(value)) {
        parameter.Float = *number;
        if (parameter.name == "direction")
            parameter.Direction = parameter.Int();
    } else if (const std::optional<ItemColor> color = ParseEnum<ItemColor>(value)) {
        parameter.ItemColor = *color;
    } else if (const std::vector<std::string> cell = Split(value, ':'); cell.size() == 2) {
        parameter.Coordinate = {ReadNumber(cell[0]), ReadNumber(cell[1])};
    } else if (Leading(value, kColorLetters) == value) {
        // "RGB" sets R as the colour and lists all three, with a count of 3, for the random
        // choice.
        parameter.ItemColor = ReadColor(value.front());
        discolor = {.randomListCount = static_cast<int>(value.size())};
        for (const char letter : value)
            discolor.randomList.push_back(static_cast<int>(ReadColor(letter)));
    } else if (value.find('*') != value.npos) {
        discolor = {.activeDiscolorRandom = true};
        GeneratorGroup& group = discolor.discolorElementOfGroup;
        group.SetEven(colorCount_);
        // Colours that the text leaves out keep weight 0: "R*3/B*1" gives R three, B one and the
        // others nothing.
        group.values.assign(colorCount_, 0);
        for (const std::string& share : Split(value, '/')) {
            // The star must be the second character, so exactly one letter stands before it.
            if (share.find('*') != 1)
                throw FormatError(fmt::format("expected a colour and its weight, as R*3, not \"{}\"", share));
            group.values[static_cast<int>(ReadColor(share.front()))] = ReadNumber(share.substr(2));
        }
    } else {
        parameter.Text = value;
    }
}

ItemColor CellNotation::ReadColor(char letter) const
{
    const std::optional<ItemColor> color = ColorOfLetter(letter);
    // With four colours the message offers "RGBY".
    if (!color || static_cast<int>(*color) >= colorCount_)
        throw FormatError(
            fmt::format("{} is not among this level's colours, {}", letter, kColorLetters.substr(0, colorCount_)));
    return *color;
}

} // namespace lorimel
