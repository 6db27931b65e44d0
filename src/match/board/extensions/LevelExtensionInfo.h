#pragma once

#include "engine/core/JsonFwd.h"
#include "match/board/level/LevelParameter.h"

#include <optional>

namespace lorimel {

/// One cell's settings for a level extension.
struct SlotExtension : Parameterized {
    int2 coord;
};

/// The settings of a level extension: some for the whole level, and at most one record for each cell.
/// Adding or removing a record may move the others.
class LevelExtensionInfo {
public:
    using Match = std::function<bool(const SlotExtension&)>;

    /// The flat JSON form: `[{"coord_x": 1, "coord_y": 2, "parameters": [...]}]`. Both throw FormatError.
    static std::vector<SlotExtension> GetJsonArray2LevelSlotExtension(const Json& array);
    static std::vector<LevelParameter> GetJsonArray2LevelParameter(const Json& array);

    LevelExtensionInfo() = default;
    /// Of several records for one cell, the first counts.
    explicit LevelExtensionInfo(const std::vector<SlotExtension>& records);

    Checked<const SlotExtension> GetSlot(int2 coord) const;
    /// Adds an empty record when there is none.
    SlotExtension& operator[](int2 coord);
    /// Replaces the cell's record, or removes it. A record of another cell changes nothing.
    void SetSlot(int2 coord, std::optional<SlotExtension> record);

    Checked<const SlotExtension> FindSlot(const Match& match) const;
    bool ContainsSlot(const Match& match) const { return static_cast<bool>(FindSlot(match)); }
    void ClearSlots() { slotParameters_.clear(); }

    auto begin() const { return slotParameters_.begin(); }
    auto end() const { return slotParameters_.end(); }

    std::vector<LevelParameter> levelParameters;

private:
    std::vector<SlotExtension> slotParameters_;
};

} // namespace lorimel
