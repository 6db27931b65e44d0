/// The weighted draws of a level's source: `R*10 G*5 balloon*2 egg(R=1,G=3)*2`. These throw FormatError.
#pragma once

#include "match/board/generation/ElementGroup.h"
#include "match/board/source/CellNotation.h"

namespace lorimel::LevelSource {

/// Colours that are not named keep the usual weight. One candidate may be something other than a chip.
GeneratorGroup ReadMix(const std::vector<std::string>& words, const CellNotation& notation);

ElementGroup ReadPool(const std::vector<std::string>& words, const CellNotation& notation);

} // namespace lorimel::LevelSource
