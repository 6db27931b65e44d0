/*
 * Keeps a cell's pieces in one ordered list, where a search by type or name takes the first match.
 * What a search returns points into that list, so adding or removing pieces can leave it dangling.
 */
#include "match/board/level/SlotSettings.h"

namespace lorimel {

Checked<SlotContent> SlotSettings::Find(SlotContent::Type type)
{
    const auto found = std::ranges::find(content, type, &SlotContent::type);
    return found == content.end() ? nullptr : &*found;
}

Checked<const SlotContent> SlotSettings::Find(SlotContent::Type type) const
{
    return const_cast<SlotSettings*>(this)->Find(type);
}

void SlotSettings::Set(SlotContent::Type type, std::optional<SlotContent> piece)
{
    std::erase_if(content, [type](const SlotContent& each) { return each.type == type; });
    // Given no piece, this only removes; otherwise the piece's own type is overwritten.
    if (piece)
        content.emplace_back(std::move(*piece)).type = type;
}

Checked<const SlotContent> SlotSettings::GetSlotContent(std::string_view name) const
{
    const auto found = std::ranges::find(content, name, &SlotContent::name);
    return found == content.end() ? nullptr : &*found;
}

SlotSettings SlotSettings::Clone() const
{
    SlotSettings copy = *this;
    for (const SlotContent::Type type : {SlotContent::Type::Chip, SlotContent::Type::Block}) {
        // Reads from this object, as Set erases from the copy. Block, chip A, cage, chip B becomes
        // cage, chip A, block.
        if (const auto piece = Find(type))
            copy.Set(type, *piece);
    }
    return copy;
}

} // namespace lorimel
