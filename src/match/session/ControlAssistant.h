#pragma once

#include "engine/core/Signal.h"
#include "match/board/SceneAssistant.h"

namespace lorimel {

class Camera;
class LevelRule;
class Slot;

/// Turns the pointer into actions on the board. It takes nothing while the game is paused or no level is being
/// played, in the first moment after either, from a press that lands on the UI, or while a layer that went away holds
/// the taps that were aimed at it.
class ControlAssistant final : public SceneAssistant<ControlAssistant> {
public:
    enum class ControlMode {
        Regular,   ///< The level rule gets the pointer.
        Click,     ///< `onClick` gets the tapped cell: a booster is looking for its target.
        Autopilot, ///< The simulator plays.
    };

    void ChangeMode(ControlMode mode) { currentMode = mode; }
    ControlMode GetMode() const { return currentMode; }

    static bool IsControl();
    /// Whether a press began in this frame that no layer holds.
    static bool PressBegan();
    /// Whether a press began on the UI in this frame.
    static bool IsOverUI();

    /// The input loop of one level, for its rule to run.
    Routine ControlRoutine(Handle<LevelRule> rule);

    /// The cell under the pointer; empty when there is none.
    Handle<Slot> GetSlotFromTouch() const;

    /// The cell at a world point, provided that no guide forbids a tap on it.
    static Handle<Slot> TappableSlotAt(Vec2 point);

    Handle<Camera> controlCamera;
    ControlMode currentMode = ControlMode::Regular;
    Signal<const Handle<Slot>&> onClick;

private:
    void OnCreate() override;

    Vec2 GetPoint() const;
    void ClickControl();
};

} // namespace lorimel
