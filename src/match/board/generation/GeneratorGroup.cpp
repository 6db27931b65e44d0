/*
 * Makes the ids for refills: a draw within the colours' shares gives a plain chip, and one beyond
 * them goes to ExtGroup. Each draw calls Init, which does its work the first time only.
 */
#include "match/board/generation/GeneratorGroup.h"

#include "match/board/generation/ElementId.h"
#include "match/board/level/LevelDesign.h"

namespace lorimel {

GeneratorGroup::GeneratorGroup() : GeneratorGroup(LevelDesign::selected.get()) {}

GeneratorGroup::GeneratorGroup(const LevelDesign* design)
{
    if (design)
        SetEven(design->colorCount);
}

void GeneratorGroup::Init()
{
    // Prepare stands first so that the shares are worked out even without a special piece.
    if (Prepare(ExtWeight()) && ExtWeight() > 0 && LevelDesign::selected) {
        ExtGroup->elementId = LevelDesign::selected->generatorExtension.elementId;
        ExtGroup->Init();
    }
}

int GeneratorGroup::GenerateSingle(int& total, bool includeExt)
{
    Init();
    const auto& design = LevelDesign::selected;
    const bool mayExtend =
        includeExt && ExtWeight() > 0 && ExtGroup->elementId > 0 && design && design->generatorExtension.amount > 0;
    // When the special piece may not come, colours are redrawn until one fits, so its share passes
    // to them in proportion to their weights.
    const ItemColor color = mayExtend ? GenerateItemColor() : InsistOnColor();
    if (IsPhysicalColor(color))
        return ColoredElementId(kSimpleChipId, color);
    ++total;
    return ExtGroup->GenerateSingle();
}

std::vector<int> GeneratorGroup::Generate(int count, int& total)
{
    std::vector<int> ids;
    while (std::ssize(ids) < count)
        ids.push_back(GenerateSingle(total));
    return ids;
}

} // namespace lorimel
