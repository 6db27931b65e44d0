#pragma once

#include "engine/object/Handle.h"
#include "match/board/level/LevelParameter.h"

namespace lorimel {

class ISlotContent;

/// A piece as the level's design has it.
struct SlotContent : Parameterized {
    enum class Type { Chip, ChipModifier, Block, Modifier, Cage, Unknown };

    SlotContent() = default;
    /// Takes its layers from the table of match elements.
    SlotContent(int element, std::string templateName, Type pieceType);

    /// Knows chips, blocks and cell modifiers only.
    static Type GetContentType(const Handle<ISlotContent>& piece);

    /// Of the piece's template.
    std::string name;
    int elementId = 0;
    Type type = Type::Chip;
    std::string sign;
    std::string modifier;
    /// Carried in the file only: pieces read the parameter "layer".
    int layer = 1;
};

LORIMEL_ENUM(SlotContent::Type, Chip, ChipModifier, Block, Modifier, Cage, Unknown)

} // namespace lorimel
