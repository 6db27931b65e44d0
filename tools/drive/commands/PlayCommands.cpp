#include "drive/commands/Command.h"

#include "drive/ObjectSearch.h"
#include "drive/Probe.h"
#include "engine/ui/events/EventSystem.h"
#include "gamedata/inventory/GoodId.h"
#include "home/tasks/matchguide/GuideManager.h"
#include "match/board/Slot.h"
#include "match/board/scene/GameCamera.h"
#include "match/session/ControlAssistant.h"
#include "match/session/LevelRule.h"
#include "match/session/SessionInfo.h"
#include "match/session/bot/Bot.h"

namespace lorimel::drive {
namespace {

/// Long enough for a level to open, or for its bonus to run.
constexpr float kLevelPatienceSeconds = 180;
/// The board takes no input in the first moment of play, and a guide takes one to put up its next step.
constexpr float kGlanceSeconds = 0.3f;
/// A piece that arrives late may still turn the loss into a win.
constexpr float kLossIsFinalSeconds = 2;

Handle<LevelRule> RunningRule()
{
    return SessionInfo::current ? SessionInfo::current->rule : nullptr;
}

bool IsAiming()
{
    return ControlAssistant::main && ControlAssistant::main->GetMode() == ControlAssistant::ControlMode::Click;
}

Aim AimAtCell(const Slot& cell)
{
    const Vec2 point = GameCamera::main->fieldCamera->WorldToScreenPoint(cell.Owner().Position());
    if (!GuideManager::Instance().CanInteractive(cell.position))
        return {point, "a guide forbids that cell"};
    if (const Handle<SceneObject> cover = EventSystem::TapAt(point).hit)
        return {point, "the cell is covered by " + cover->Path()};
    return {point, {}};
}

bool IsOpen(const Slot& cell)
{
    return AimAtCell(cell).objection.empty();
}

std::optional<Vec2> AimAtAny(std::string_view path)
{
    for (const Handle<SceneObject>& object : FindObjects(path)) {
        if (const Aim aim = AimAt(*object); aim.objection.empty())
            return aim.point;
    }
    return std::nullopt;
}

/// What the guide on the screen asks for, when that is not a move.
std::optional<Vec2> AimAsGuided()
{
    const GuideManager& guide = GuideManager::Instance();
    if (guide.CanInteractive())
        return std::nullopt;

    if (IsAiming()) {
        for (const Handle<Slot>& cell : Slot::ActiveSlots()) {
            if (IsOpen(*cell))
                return AimAtCell(*cell).point;
        }
    } else if (Bot::IsPlayersTurn()) {
        for (const GoodId booster : {GoodId::Hammer, GoodId::Rake, GoodId::Trolley, GoodId::TNT}) {
            if (guide.CanInteractive(static_cast<int>(booster)))
                return AimAtAny(EnumName(booster) + "/BoosterIcon");
        }
    }
    return AimAtAny("ButtonContinue");
}

void TapCell(Driver& driver, const Arguments& arguments)
{
    const int2 position{arguments.Integer(0), arguments.Integer(1)};
    Bot bot;
    driver.Insist([&] { return IsAiming() || bot.WatchBoard() ? "" : "it is not the player's turn"; },
                  kLevelPatienceSeconds);
    const Handle<Slot> cell = Slot::HasSlot(position);
    if (!cell)
        throw Failure("the board has no such cell");

    driver.Wait(kGlanceSeconds);
    driver.Insist([&] { return AimAtCell(*cell).objection; });
    driver.Tap(AimAtCell(*cell).point);
}

void PlayLevel(Driver& driver, const Arguments&)
{
    // A lost level keeps its rule until the next one starts.
    driver.Insist(
        [] { return SessionInfo::current && SessionInfo::current->isPlaying ? "" : "no level is being played"; },
        kLevelPatienceSeconds);
    const Handle<LevelRule> rule = RunningRule();

    Bot bot;
    float secondsWithoutAMove = 0;
    float secondsLost = 0;
    while (rule && rule->GetMode() != PlayingMode::NA && secondsLost < kLossIsFinalSeconds) {
        if (secondsWithoutAMove > kLevelPatienceSeconds)
            throw Failure("the level is stuck in the mode " + EnumName(rule->GetMode()));

        const int usedMoves = rule->UsedMoves;
        const Handle<Slot> cell = bot.WatchBoard() ? bot.ChooseCell(IsOpen) : nullptr;
        float seconds = Driver::kFrameSeconds;
        if (const std::optional<Vec2> point = cell ? AimAtCell(*cell).point : AimAsGuided()) {
            driver.Tap(*point);
            seconds = kGlanceSeconds;
        }
        driver.Wait(seconds);

        secondsWithoutAMove = rule && rule->UsedMoves == usedMoves ? secondsWithoutAMove + seconds : 0;
        secondsLost = rule && rule->GetMode() == PlayingMode::YouLose ? secondsLost + seconds : 0;
    }
}

} // namespace

std::vector<Command> PlayCommands()
{
    return {
        {"tap-cell X Y", "taps a cell once the board is at rest; 0 0 is the bottom left", TapCell},
        {"play-level", "the bot plays the open level until it is won or lost, obeying guides", PlayLevel},
    };
}

} // namespace lorimel::drive
