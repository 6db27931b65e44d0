#include "match/session/ControlAssistant.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/events/EventSystem.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Slot.h"
#include "match/board/kit/Timing.h"
#include "match/board/scene/GameCamera.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/MovesConfig.h"

namespace lorimel {
namespace {

/// Keeps the tap that ended a pause, or closed a panel, off the board.
constexpr float kSettleSeconds = 0.2f;

Handle<Slot> SlotAt(Vec2 point)
{
    const Handle<BoxCollider2D> hit = Physics2D::OverlapPoint(point);
    return hit ? hit->GetComponent<Slot>() : nullptr;
}

} // namespace

void ControlAssistant::OnCreate()
{
    SceneAssistant::OnCreate();
    if (MovesConfig::Instance().isSimulator)
        currentMode = ControlMode::Autopilot;
    // Nobody touches the screen while a level is watched, or played by the simulator.
    Screen::SetNeverSleeps(true);
}

bool ControlAssistant::IsControl()
{
    return Time::Scale() != 0 && SessionInfo::current && SessionInfo::current->isPlaying;
}

bool ControlAssistant::PressBegan()
{
    // A layer that just went away holds the taps that were aimed at it, from the board as from the UI.
    return Input::PointerDown() && !EventSystem::SwallowsTaps();
}

bool ControlAssistant::IsOverUI()
{
    return Input::PointerDown() && EventSystem::IsOverUi(Input::PointerPosition());
}

Routine ControlAssistant::ControlRoutine(Handle<LevelRule> rule)
{
    while (SessionInfo::current) {
        co_yield WaitWithDelay(IsControl, kSettleSeconds);
        while (IsControl()) {
            switch (currentMode) {
            case ControlMode::Regular:
                rule->Control(PressBegan(), Input::PointerHeld(), IsOverUI(),
                              Input::PointerHeld() ? GetPoint() : Vec2{});
                break;
            case ControlMode::Click:
                // A booster that fails must not leave the level without input.
                Guard([this] { ClickControl(); });
                break;
            case ControlMode::Autopilot:
                co_yield Seconds{MovesConfig::Instance().stepInterval};
                rule->Control(MovesConfig::Instance().simType);
                break;
            }
            co_yield NextFrame{};
        }
    }
}

void ControlAssistant::ClickControl()
{
    if (!PressBegan() || IsOverUI())
        return;
    if (const Handle<Slot> slot = TappableSlotAt(GetPoint()))
        onClick.Raise(slot);
}

Handle<Slot> ControlAssistant::GetSlotFromTouch() const
{
    return SlotAt(GetPoint());
}

Handle<Slot> ControlAssistant::TappableSlotAt(Vec2 point)
{
    const Handle<Slot> slot = SlotAt(point);
    const bool forbidden =
        slot && GuideManager::HasInstance() && !GuideManager::Instance().CanInteractive(slot->position);
    return forbidden ? nullptr : slot;
}

Vec2 ControlAssistant::GetPoint() const
{
    const Handle<Camera> camera = controlCamera ? controlCamera : GameCamera::main->fieldCamera;
    return camera->ScreenPointToRay(Input::PointerPosition()).origin;
}

} // namespace lorimel
