#pragma once

#include "match/board/SceneAssistant.h"

#include <optional>
#include <vector>

namespace lorimel {

class IBooster;
enum class PlayingMode;

/// Runs the session's queue of boosters, one after the other.
class BoosterAssistant final : public SceneAssistant<BoosterAssistant> {
public:
    /// Takes templates. The list is read as it goes, so it must outlive the routine, and may grow or be emptied.
    Routine Run(const std::vector<Handle<IBooster>>& boosters);
    /// Calls off a booster that still waits for its target.
    void Cancel();

    /// What the level rule reports as its mode while the booster wants it so.
    std::optional<PlayingMode> boosterMode;
    Handle<IBooster> currentLogic;
    /// Set by Cancel; the level rule reads and clears it.
    bool CancelBooster = false;
};

} // namespace lorimel
