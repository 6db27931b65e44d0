#pragma once

#include "match/pieces/obstacles/covers/ChipCover.h"
#include "match/pieces/reactions/Reaction.h"

namespace lorimel {

class SlotRenderer;

/// A block of ice with a chip inside, broken by the first hit. All the ice on the board shares one outline.
class Ice final : public ChipCover {
    LORIMEL_DESCRIBE(Ice, ChipCover, outline_)

public:
    void Initialize() override;
    int Hit(HitReason reason, const Handle<ILiveContent>& from, bool ancestor) override;
    Routine Destroying() override;

    /// Some ice was hit since the last move ended.
    static inline bool crushed = false;
    /// The outline. The first ice of a board makes it, and it goes with the board.
    static inline Handle<SlotRenderer> renderer;

private:
    void OnStart() override { Rebuild(); }
    void Rebuild();

    /// The outline's template.
    Handle<SlotRenderer> outline_;
};

class IceReaction final : public Reaction {
public:
    Routine React() override;
};

} // namespace lorimel
