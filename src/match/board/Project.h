#pragma once

#include "engine/core/Signal.h"
#include "match/board/SceneAssistant.h"

namespace lorimel {

class ISlotContent;

/// The board's physical constants, and the events through which pieces, goals and the level rule hear of each other.
class Project final : public SceneAssistant<Project> {
public:
    using PieceEvent = Signal<const Handle<ISlotContent>&>;

    /// World units between the centres of neighbouring cells.
    static constexpr float slot_offset = 0.7f;
    static constexpr float chip_start_velosity = 4.5f;
    static constexpr float chip_acceleration = 32;
    static constexpr float chip_max_velocity = 27;

    /// The animation that gathers a group into a power-up.
    static constexpr float chip_mix_turnbig_time = 0.2f;
    static constexpr float chip_mix_turnbig_gap = 30;
    static constexpr float chip_mix_waiting_time = 0.32f;

    /// Takes every listener off the events below, except `update`, so that nothing of a finished level hears the next.
    static void ClearDelegates();

    /// Every frame.
    static inline Signal<> update;

    /// A hit left the piece without a layer, or it is being replaced.
    static inline PieceEvent onSlotContentPrepareToDestroy;
    /// A frame into the piece's destruction, before its own animation.
    static inline PieceEvent onSlotContentDestroyed;
    /// A piece let go of others that goals must count.
    static inline PieceEvent OnISlotContentDestroy;
    static inline PieceEvent OnSingleTargetReached;
    /// A piece spread to another cell.
    static inline Signal<> onSlotContentIncreate;
    /// The board was built, or a generator dropped pieces.
    static inline Signal<> onSlotContentGenerated;
    static inline Signal<> onChipCrush;
    static inline Signal<> onStartWaitingNextMove;
    static inline Signal<> onLevelComplete;
    static inline Signal<> onLevelEnd;
    static inline Signal<> onLevelFailed;
    static inline Signal<> onAllTargetsIsReached;
    static inline Signal<> onScoreChanged;
    static inline Signal<> onReachedTheStar;

private:
    void OnUpdate() override { update.Raise(); }
};

} // namespace lorimel
