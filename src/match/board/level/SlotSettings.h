#pragma once

#include "match/board/level/SlotContent.h"

#include <optional>

namespace lorimel {

/// A cell as the level's design has it.
struct SlotSettings {
    /// The first piece of a type.
    Checked<SlotContent> Find(SlotContent::Type type);
    Checked<const SlotContent> Find(SlotContent::Type type) const;
    /// Removes every piece of the type, and appends this one as such.
    void Set(SlotContent::Type type, std::optional<SlotContent> piece);

    Checked<SlotContent> Chip() { return Find(SlotContent::Type::Chip); }
    Checked<SlotContent> Block() { return Find(SlotContent::Type::Block); }
    Checked<SlotContent> Cage() { return Find(SlotContent::Type::Cage); }
    Checked<const SlotContent> Chip() const { return Find(SlotContent::Type::Chip); }
    Checked<const SlotContent> Block() const { return Find(SlotContent::Type::Block); }
    Checked<const SlotContent> Cage() const { return Find(SlotContent::Type::Cage); }
    /// The block, else the chip.
    Checked<SlotContent> Current() { return Block() ? Block() : Chip(); }
    Checked<const SlotContent> Current() const { return Block() ? Block() : Chip(); }

    bool HasContent(std::string_view name) const { return static_cast<bool>(GetSlotContent(name)); }
    Checked<const SlotContent> GetSlotContent(std::string_view name) const;

    /// A tidied copy: the other pieces in order, then one chip, then one block.
    SlotSettings Clone() const;

    int2 position;
    std::vector<SlotContent> content;
};

} // namespace lorimel
