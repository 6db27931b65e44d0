/*
 * Settles which colour a piece has, at set-up or on request, drawing from the running session's
 * colours where none is fixed.
 */
#include "match/pieces/color/PieceColors.h"

#include "engine/core/Strings.h"
#include "match/board/content/ISlotContent.h"
#include "match/board/kit/Chance.h"
#include "match/board/level/SlotContent.h"
#include "match/session/SessionInfo.h"

namespace lorimel {

ItemColor PieceColor(const ISlotContent& piece)
{
    return piece.Colored() ? piece.Colored()->GetColor() : ItemColor::Uncolored;
}

std::string ColorName(ItemColor color)
{
    return ToLower(EnumName(color));
}

ItemColor RandomLevelColor()
{
    return GetRandom(SessionInfo::current->Colors());
}

ItemColor SettledColor(ItemColor color)
{
    return IsPhysicalColor(color) ? color : RandomLevelColor();
}

void ColoredSetup::OnSetup(const Handle<Slot>&)
{
    Settle(GetColor());
}

void ColoredSetup::OnSetupByContentInfo(const Handle<Slot>&, const SlotContent& info)
{
    // The level's colour comes first; if it is unknown, the piece's present colour is the starting
    // point.
    const ItemColor designed = info["color"].ItemColor;
    Settle(IsUnknown(designed) ? GetColor() : designed);
}

// A universal colour is kept, as SettledColor would swap it for a random chip colour. The cast
// throws if the class that inherits this set-up is not an ISlotContent as well.
void ColoredSetup::Settle(ItemColor color)
{
    ISlotContent::Repaint(&dynamic_cast<ISlotContent&>(*this), IsUniversalColor(color) ? color : SettledColor(color));
}

} // namespace lorimel
