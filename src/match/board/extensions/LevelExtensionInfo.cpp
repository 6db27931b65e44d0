/*
 * Reads extension settings from JSON arrays and keeps the cells' records in a vector that is
 * searched from the front by coordinate. The constructor, operator[] and SetSlot each look for or
 * erase a record of the same cell before appending, which keeps coordinates unique. Lookups point
 * into that vector, so their results must not be held across an addition or removal.
 */
#include "match/board/extensions/LevelExtensionInfo.h"

#include "match/board/level/LevelNode.h"

namespace lorimel {
namespace {

std::vector<LevelParameter> ReadParameters(LevelNode list)
{
    if (!list.IsList())
        throw FormatError("\"parameters\" must be an array");
    return list.List([](LevelNode node) {
        return LevelParameter{.name = node["name"].Text(),
                              .Float = node["Float"].Float(),
                              .ItemColor = static_cast<ItemColor>(node["ItemColor"].WholeNumber()),
                              .Coordinate = {node["Coordinate_x"].Int(), node["Coordinate_y"].Int()},
                              .Text = node["Text"].Text()};
    });
}

} // namespace

std::vector<SlotExtension> LevelExtensionInfo::GetJsonArray2LevelSlotExtension(const Json& array)
{
    return LevelNode{array}.List([](LevelNode node) {
        // The first inner braces fill the Parameterized base, the second the coordinate.
        return SlotExtension{{ReadParameters(node["parameters"])},
                             {node["coord_x"].WholeNumber(), node["coord_y"].WholeNumber()}};
    });
}

std::vector<LevelParameter> LevelExtensionInfo::GetJsonArray2LevelParameter(const Json& array)
{
    return ReadParameters(LevelNode{array});
}

LevelExtensionInfo::LevelExtensionInfo(const std::vector<SlotExtension>& records)
{
    for (const SlotExtension& record : records) {
        if (!GetSlot(record.coord))
            slotParameters_.push_back(record);
    }
}

Checked<const SlotExtension> LevelExtensionInfo::GetSlot(int2 coord) const
{
    return FindSlot([coord](const SlotExtension& record) { return record.coord == coord; });
}

SlotExtension& LevelExtensionInfo::operator[](int2 coord)
{
    const auto found = std::ranges::find(slotParameters_, coord, &SlotExtension::coord);
    // The reference is good only until the vector next changes.
    return found != slotParameters_.end() ? *found : slotParameters_.emplace_back(SlotExtension{{}, coord});
}

void LevelExtensionInfo::SetSlot(int2 coord, std::optional<SlotExtension> record)
{
    // This return comes before the erase, so a mismatched record leaves the present one in place.
    // An empty optional passes and only erases.
    if (record && record->coord != coord)
        return;
    std::erase_if(slotParameters_, [coord](const SlotExtension& each) { return each.coord == coord; });
    // A replaced record moves to the end, which changes the order of iteration.
    if (record)
        slotParameters_.push_back(std::move(*record));
}

Checked<const SlotExtension> LevelExtensionInfo::FindSlot(const Match& match) const
{
    const auto found = std::ranges::find_if(slotParameters_, match);
    return found == slotParameters_.end() ? nullptr : &*found;
}

} // namespace lorimel
