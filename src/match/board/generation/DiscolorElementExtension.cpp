/*
 * Maps the numbers in randomList to physical colours by position, keeping order and repeats and
 * dropping numbers outside the palette.
 */
#include "match/board/generation/DiscolorElementExtension.h"

namespace lorimel {

std::vector<ItemColor> DiscolorElementExtension::RandomItemColorList() const
{
    std::vector<ItemColor> colors;
    for (const int number : randomList) {
        if (randomListCount > 0 && number >= 0 && number < std::ssize(kPhysicalColors))
            colors.push_back(kPhysicalColors[number]);
    }
    return colors;
}

} // namespace lorimel
