#pragma once

#include "match/board/content/ILiveContent.h"
#include "match/board/extensions/LevelExtensionInfo.h"

namespace lorimel {

/// A rule for the whole board, with settings cell by cell. Level files carry none: whoever makes one sets it up.
class ILevelExtension : public ILiveContent {
public:
    /// Once the cells exist.
    virtual void Setup(const LevelExtensionInfo& settings) = 0;

    LevelExtensionInfo info;
};

} // namespace lorimel
