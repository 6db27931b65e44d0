#pragma once

#include "match/board/SceneAssistant.h"
#include "match/session/refill/BoardRefill.h"

#include <memory>

namespace lorimel {

class LevelDesign;
class SessionInfo;

/// Starts and ends the levels of the match scene, and keeps the board's columns filled in between.
class SessionAssistant final : public SceneAssistant<SessionAssistant> {
public:
    /// Starts the level loader's current design, if it has one.
    void Initialize();

    void StartSession(const LevelDesign& design);
    /// Without a session it makes one for the selected design.
    void StartSession(std::unique_ptr<SessionInfo> session);

    /// Clears away the board, the rule and every registry of the level. Harmless when none is running.
    void Quit();

    /// Throws when the column has one already.
    void registerSlotGenerator(int column, Handle<SlotGenerator> generator);

    /// Begins to refill, once the board has been built.
    void StartGenerator();

    BoardRefill& Refill() { return refill_; }

private:
    Routine KeepColumnsFilled();

    BoardRefill refill_;
};

} // namespace lorimel
