/*
 * Swaps a placeholder for a real piece: it removes itself, draws an id from the element group its
 * record names, and creates that element in the same cell. A bad index or an unknown element is
 * logged, and nothing is created.
 */
#include "match/board/extensions/SlotElementGroup.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/generation/ElementId.h"
#include "match/board/level/LevelDesign.h"
#include "match/board/scene/FieldAssistant.h"

namespace lorimel {

void SlotElementGroup::Setup(const Handle<Slot>& target, const SlotContent& content)
{
    Kill();

    std::vector<ElementGroup>& groups = LevelDesign::Selected().elementGroups;
    const int index = content["randomElementIndex"].Int();
    if (index < 0 || index >= std::ssize(groups)) {
        DebugUtil::LogError("The level has no element group {}", index);
        return;
    }
    groups[index].Init();
    const int drawn = groups[index].GenerateSinagle();

    // A coloured id is split for the lookup: 21005 gives element 21 and colour 5.
    if (const auto row = StoreManager::Instance().GetMatchElementById(ElementOf(drawn)))
        FieldAssistant::main->CreateNewContent(row->id, row->prefabName, target, kZero, ColorOf(drawn), &content);
    else
        DebugUtil::LogError("There is no match element {}", drawn);
}

} // namespace lorimel
