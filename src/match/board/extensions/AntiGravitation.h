#pragma once

#include "match/board/extensions/ILevelExtension.h"

namespace lorimel {

/// Lets chips leave each cell by the sides whose parameters "Right", "Top", "Left" and "Bottom" are true in its
/// record. A cell without a record keeps its chip.
class AntiGravitation final : public ILevelExtension {
public:
    void Setup(const LevelExtensionInfo& settings) override;
};

} // namespace lorimel
