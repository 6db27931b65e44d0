/*
 * Turns the words of a mix or pool line into weighted generator groups. Each word is first split
 * into a piece and its weight, and the piece's parameters then decide which kind of inner group
 * carries its layers or colours. A mix folds plain chips into one list of colour weights and keeps
 * at most one other piece beside them, while a pool keeps a group for each word, in order.
 */
#include "match/board/source/DrawNotation.h"

#include "match/board/generation/ElementId.h"
#include "match/board/kit/FormatError.h"

namespace lorimel::LevelSource {
namespace {

struct Candidate {
    SlotContent piece;
    int weight;
};

Candidate ReadCandidate(const std::string& word, const CellNotation& notation)
{
    // The last star divides the word: `egg(R=1,G=3)*2` gives the piece `egg(R=1,G=3)` and the
    // weight 2.
    const std::size_t star = word.rfind('*');
    if (star == word.npos)
        throw FormatError("\"" + word + "\" needs a weight, as in " + word + "*10");
    return {notation.ReadPiece(word.substr(0, star)).record, CellNotation::ReadNumber(word.substr(star + 1))};
}

/// A parameter named by a colour's letter is that colour's weight.
std::unique_ptr<IGeneratorGroup> GroupFor(const SlotContent& piece, int colorCount)
{
    if (piece.HasParameter("open") || piece.HasParameter("closed")) {
        auto group = std::make_unique<EleLayerWeightGroup>();
        group->OpenWeight = piece["open"].Int();
        group->CloseWeight = piece["closed"].Int();
        return group;
    }

    auto group = std::make_unique<EleColorWeightGroup>();
    group->SetEven(colorCount);
    std::vector<int> weights;
    // The piece's own colour weighs 1; any other colour takes the parameter of its letter.
    for (const ItemColor color : group->keys)
        weights.push_back(piece["color"].ItemColor == color ? 1 : piece[EnumName(color).substr(0, 1)].Int());
    // With no weight above zero, a plain chip keeps the even weights, and another piece gets a
    // group without colours. The maximum needs at least one key.
    if (std::ranges::max(weights) > 0)
        group->values = weights;
    else if (piece.elementId != kSimpleChipId)
        return std::make_unique<EleInnerWeightGroup>();
    return group;
}

Cloned<IGeneratorGroup> ToGroup(const Candidate& candidate, const CellNotation& notation)
{
    Cloned<IGeneratorGroup> group = GroupFor(candidate.piece, notation.ColorCount());
    group->elementId = candidate.piece.elementId;
    group->ExtWeight = candidate.weight;
    return group;
}

} // namespace

GeneratorGroup ReadMix(const std::vector<std::string>& words, const CellNotation& notation)
{
    GeneratorGroup mix;
    mix.SetEven(notation.ColorCount());
    for (const std::string& word : words) {
        const Candidate candidate = ReadCandidate(word, notation);
        const ItemColor color = candidate.piece["color"].ItemColor;
        // A chip without a physical colour overwrites all weights set so far, so the order of
        // words matters: a colour named after it still gets its own weight.
        if (candidate.piece.elementId == kSimpleChipId && IsPhysicalColor(color))
            mix.values.at(static_cast<int>(color)) = candidate.weight;
        else if (candidate.piece.elementId == kSimpleChipId)
            mix.values.assign(mix.keys.size(), candidate.weight);
        else if (mix.ExtGroup || candidate.piece.type != SlotContent::Type::Chip)
            throw FormatError("besides plain chips, a mix can hold one kind of piece, and that must fall");
        else
            mix.ExtGroup = ToGroup(candidate, notation);
    }
    return mix;
}

ElementGroup ReadPool(const std::vector<std::string>& words, const CellNotation& notation)
{
    ElementGroup pool;
    for (const std::string& word : words)
        pool.elements.push_back(ToGroup(ReadCandidate(word, notation), notation));
    return pool;
}

} // namespace lorimel::LevelSource
