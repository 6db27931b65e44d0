#pragma once

#include "match/board/ItemColor.h"
#include "match/board/content/Roles.h"

#include <string>

namespace lorimel {

class ISlotContent;

/// Uncolored for a piece without a colour.
ItemColor PieceColor(const ISlotContent& piece);
/// "red", "green" and so on, as the names of templates and sprites spell them.
std::string ColorName(ItemColor color);

/// One of the running level's colours, by chance.
ItemColor RandomLevelColor();

/// The colour itself when it is a chip colour, and else a random one of the level.
ItemColor SettledColor(ItemColor color);

/// The set-up of a coloured piece: it takes the colour that the level gives it, or else draws one.
class ColoredSetup : public IColored, public INeedToBeSetup {
public:
    void OnSetup(const Handle<Slot>& slot) override;
    void OnSetupByContentInfo(const Handle<Slot>& slot, const SlotContent& info) override;

private:
    void Settle(ItemColor color);
};

} // namespace lorimel
