/*
 * Fills a level piece from its row in the table of match elements, and sorts live pieces into
 * types by their class.
 */
#include "match/board/level/SlotContent.h"

#include "gamedata/tables/StoreManager.h"
#include "match/board/Slot.h"

namespace lorimel {

SlotContent::SlotContent(int element, std::string templateName, Type pieceType)
    : name(std::move(templateName)), elementId(element), type(pieceType)
{
    // Without a row, `layer` stays 1 and no "layer" parameter is added, so reading that parameter
    // gives 0.
    const auto row = StoreManager::Instance().GetMatchElementById(element);
    if (!row)
        return;
    layer = row->layer;
    if (row->defaultShowLayer > 0)
        (*this)["layer"].SetInt(row->defaultShowLayer);
}

SlotContent::Type SlotContent::GetContentType(const Handle<ISlotContent>& piece)
{
    if (piece.Is<IChip>())
        return Type::Chip;
    if (piece.Is<IBlock>())
        return Type::Block;
    return piece.Is<ISlotModifier>() ? Type::Modifier : Type::Unknown;
}

} // namespace lorimel
