/*
 * Builds the dictionary of level words from JSON. The packaged legend is one shared instance,
 * filled through the same checks as any other file that is added.
 */
#include "match/board/source/LevelLegend.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Json.h"
#include "engine/reflect/TypeOf.h"
#include "match/board/kit/FormatError.h"
#include "match/board/source/CellNotation.h"

namespace lorimel {

const LevelLegend& LevelLegend::Packaged()
{
    // Built on the first call; if loading throws, the next call tries again.
    static const LevelLegend packaged = [] {
        LevelLegend legend;
        legend.Add(ParseJson(Resources::Load<TextAsset>(std::string{kFolder} + "/" + kName)->Text()));
        return legend;
    }();
    return packaged;
}

void LevelLegend::Add(const Json& file)
{
    LevelLegend added;
    ReadJson(added, file, {.rejectUnknownKeys = true});

    // Looks in both maps, so a word cannot be a piece and a shorthand at once, even within one
    // file.
    const auto take = [this](const auto& from, auto& into) {
        for (const auto& [word, meaning] : from) {
            CellNotation::CheckWord(word);
            if (pieces.contains(word) || shorthands.contains(word))
                throw FormatError("the word \"" + word + "\" is taken");
            into[word] = meaning;
        }
    };
    take(added.pieces, pieces);
    take(added.shorthands, shorthands);
}

} // namespace lorimel
