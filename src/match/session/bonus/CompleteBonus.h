#pragma once

#include "match/board/content/ILiveContent.h"

namespace lorimel {

/// A show that spends the moves left over when the goals have been met.
class CompleteBonus : public ILiveContent {
public:
    virtual Routine Logic() = 0;

    /// Whether it has nothing to do.
    virtual bool IsComplete() const = 0;
};

} // namespace lorimel
